/*
 * Drives effects with two coroutines: one hands the emitter and the target to the abilities at and
 * below its object and launches them, the other pulses a glowing shell around a figure. Two
 * smaller components look up colliders and play an animator state. The aura stays invisible unless
 * SetUp has found a skinned mesh by the time the delay in Pulse is over.
 */
#include "platform/effects/ability.h"

#include "platform/animation/animator.h"
#include "platform/core/clock.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

void AbilityRunner::Describe(Schema<AbilityRunner>& schema) {
    schema.Optional("emitter", &AbilityRunner::emitter);
    schema.Optional("target", &AbilityRunner::target);
    schema.Optional("delay", &AbilityRunner::delay);
    schema.Optional("lifeTime", &AbilityRunner::lifeTime);
}

void AbilityRunner::OnEnable() {
    StartRoutine(Run());
}

void AbilityRunner::OnDisable() {
    StopAllRoutines();
}

Routine AbilityRunner::Run() {
    // Whoever made the effect places it after that, and the abilities have yet to start.
    co_await Wait::Seconds(delay);
    // The countdown starts after the delay: with delay 1 and lifeTime 3 the object goes about 4
    // seconds after it was enabled.
    if (lifeTime > 0.0f) Destroy(object(), lifeTime);
    for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
        auto* ability = dynamic_cast<Ability*>(component.get());
        if (!ability) continue;
        // Everything is handed over before Activate and Launch, so both can read it.
        ability->Emitter(emitter ? emitter : transform());
        ability->Target(target);
        ability->TargetPosition((target ? target : transform())->position());
        ability->Activate();
        ability->Launch();
    }
}

void ObjectFinder::Describe(Schema<ObjectFinder>& schema) {
    schema.Optional("radius", &ObjectFinder::radius);
    schema.Optional("layers", &ObjectFinder::layers);
}

std::vector<Ref<Collider>> ObjectFinder::Find(const Vector3& point) const {
    return physics::OverlapSphere(point, radius, layers);
}

void AuraCloner::Describe(Schema<AuraCloner>& schema) {
    schema.Optional("color", &AuraCloner::m_color);
    schema.Optional("delay", &AuraCloner::m_delay);
    schema.Optional("pulseSeconds", &AuraCloner::m_pulseSeconds);
    schema.Optional("swell", &AuraCloner::m_swell);
}

void AuraCloner::SetUp(Ref<Transform> figure) {
    m_figure = figure->GetComponentInChildren<SkinnedMeshRenderer>();
}

void AuraCloner::Run() {
    object()->SetActive(true);
    // Without this, a second Run would leave two loops moving the same shell.
    StopAllRoutines();
    StartRoutine(Pulse());
}

Routine AuraCloner::Pulse() {
    co_await Wait::Seconds(m_delay);
    if (!m_shell) {
        m_shell = scene::Create("Aura", transform())->AddComponent<MeshRenderer>();
        m_shell->surface({.blend = Blend::Additive, .overlay = m_color.WithAlpha(1.0f), .rim = 1.0f});
    }
    while (m_figure) {
        // The pose is baked once a pulse and stays frozen, while position, rotation and scale
        // follow the figure each frame.
        m_shell->sharedMesh(m_figure->BakeMesh());
        for (float t = 0.0f; t < 1.0f && m_figure; t += Clock::deltaTime() / m_pulseSeconds) {
            const Transform& body = *m_figure->transform();
            m_shell->transform()->position(body.position());
            m_shell->transform()->rotation(body.rotation());
            // Dividing by this object's world scale cancels what the shell inherits from it. With
            // a swell of 0.25 the factor grows from 1.03 towards 1.28.
            m_shell->transform()->localScale(body.worldScale() / transform()->worldScale() * (1.03f + m_swell * t));
            m_shell->color(Color().WithAlpha(m_color.a * (1.0f - t)));
            co_await Wait::NextFrame();
        }
    }
    m_shell->sharedMesh(nullptr);
}

void AnimatorAffector::Describe(Schema<AnimatorAffector>& schema) {
    schema.Required("clip", &AnimatorAffector::m_clip);
}

void AnimatorAffector::Play(Ref<Transform> figure) const {
    const Ref<Animator> animator = figure->GetComponentInChildren<Animator>();
    const AnimationId state(m_clip);
    if (animator && animator->machine()->FindState(state)) animator->Play(state);
}
