/*
 * Holds effects that act on figures or travel by themselves. `DarkParalysis` hangs timed auras on
 * the figures it finds, and `GhostEffect` freezes a pose into a mesh. `AirDefance` and
 * `YasuoEffect` each move in a routine called `Move` that counts down a remaining distance; the
 * first then stands until its time is up and hides, while the second ends through the pool.
 */
#include "heroes/effects/visual_effects.h"

#include "heroes/apro/apro_player.h"
#include "heroes/effects/effect_support.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

void DarkParalysis::Describe(Schema<DarkParalysis>& schema) {
    schema.Required("ObjectFinder", &DarkParalysis::ObjectFinder);
    schema.Required("AuraClonerLifeTime", &DarkParalysis::AuraClonerLifeTime);
    schema.Required("AuraCloner", &DarkParalysis::AuraCloner);
    schema.Required("AnimatorAffector", &DarkParalysis::AnimatorAffector);
}

void DarkParalysis::Launch() {
    for (const Ref<Collider>& collider : ObjectFinder->Find(transform()->position())) {
        // A collider with an aura among its children is passed over, so a repeated cast neither
        // adds another nor replays the animation there.
        if (collider->GetComponentInChildren<::AuraCloner>()) continue;
        AnimatorAffector->Play(collider->transform());
        const Ref<Transform> figure = collider->transform()->root();
        const Ref<::AuraCloner> aura = Instantiate(AuraCloner, {.parent = figure});
        aura->object()->SetActive(true);
        aura->SetUp(figure);
        aura->Run();
        // The aura is removed after its lifetime without further help; nothing here keeps a
        // reference to it.
        Destroy(aura->object(), AuraClonerLifeTime);
    }
}

void GhostEffect::Describe(Schema<GhostEffect>& schema) {
    schema.Required("skinnedMeshRenderer", &GhostEffect::skinnedMeshRenderer);
    schema.Required("meshFilter", &GhostEffect::meshFilter);
    schema.Optional("meshRenderer", &GhostEffect::meshRenderer);
    schema.Optional("delayTime", &GhostEffect::delayTime);
}

// The pose is baked once, so the mesh does not follow the figure's later movement.
void GhostEffect::Start() {
    ghostContainer = object();
    bakedMesh = skinnedMeshRenderer->BakeMesh();
    meshFilter->sharedMesh(bakedMesh);
}

void AirDefance::Describe(Schema<AirDefance>& schema) {
    schema.NeverPlaced("nothing in the game drives it");
    schema.Optional("Speed", &AirDefance::Speed);
    schema.Optional("boxCol", &AirDefance::boxCol);
    schema.Optional("LifeTime", &AirDefance::LifeTime);
}

void AirDefance::Active(const Vector3& startPos, const Vector3& _dir) {
    // Switching it off ends its routine before that can clear the mark.
    if (isActive && object()->activeInHierarchy()) return;
    constexpr float kHeadStart = 0.5f;
    m_trans = transform();
    m_trans->position(startPos + math::kForward * kHeadStart);
    dir = _dir;
    m_trans->forward(dir);
    object()->SetActive(true);
    // A call can get past the check above while the mark is still set, after the object was
    // switched off. Stopping first keeps a single `Move` running.
    StopRoutine("Move");
    StartRoutine(Move(), "Move");
}

// `budget` shrinks by `Speed` per second while the wall moves at twice `Speed`, so it covers about
// 2 metres whatever the speed. At 2.5 it is used up after 0.4 seconds, and the wall stands for the
// other 1.6 of its 2 seconds.
Routine AirDefance::Move() {
    isActive = true;
    // Holds the moment of the start, not a running time; the loop compares the clock with it.
    curTime = Clock::time();
    for (float budget = 1.0f; Clock::time() <= curTime + LifeTime; budget -= Speed * Clock::deltaTime()) {
        if (budget > 0.0f) m_trans->Translate(math::kForward * 2.0f * Speed * Clock::deltaTime());
        co_await Wait::NextFrame();
    }
    // Has to come before the deactivation, which ends this routine.
    isActive = false;
    object()->SetActive(false);
}

void AirDefenceArea::Describe(Schema<AirDefenceArea>& schema) {
    schema.NeverPlaced("nothing in the game drives it");
    schema.Command("DragEnd", &AirDefenceArea::DragEnd);
}

void AirDefenceArea::Start() {
    aniPlayer = scene::FindComponent<AproPlayer>();
}

void AirDefenceArea::DragEnd() {
    IsFirst = IsActive = false;
    startPos = math::kZero;
}

void YasuoEffect::Describe(Schema<YasuoEffect>& schema) {
    schema.NeverPlaced(
        "it gives itself back as the tornado, whose one template flies by the thrown blade's own flight");
    schema.Optional("distance", &YasuoEffect::distance);
    schema.Optional("Speed", &YasuoEffect::Speed);
}

void YasuoEffect::OnEnable() {
    m_trans = transform();
    StartRoutine(Move(), "Move");
}

// At 10 metres a second, the default 10 metres take about one second. The last step is not
// shortened, so the flight can overshoot by up to one frame's travel.
Routine YasuoEffect::Move() {
    while (distance > 0.0f) {
        co_await Wait::NextFrame();
        const float step = Speed * Clock::deltaTime();
        m_trans->Translate(math::kForward * step);
        distance -= step;
    }
    // Refilled for the next use of the same instance; left at zero or below, the next enabling
    // would end the flight at once.
    distance = kTravel;
    fx::End(fx::Kind::Tornado, *this);
}
