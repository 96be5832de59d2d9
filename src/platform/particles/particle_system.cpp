/*
 * Runs a particle system from its settings to its end, together with the systems below it.
 * m_playing means that it still needs steps, m_emitting that its own clock still lets particles
 * out; emission ends first, and Finish follows once the last particle and the systems below are
 * done. Play and startSize3D fill m_children, and the other methods walk that list as it stands,
 * so a system added underneath later is unknown to them until it is filled again.
 */
#include "platform/particles/particle_system.h"

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"
#include "platform/scene/scene.h"

namespace {

constexpr int kPrewarmSteps = 20;

bool IsImpact(const ParticleSystem& system) {
    return system.source == ParticleSource::Death;
}

}  // namespace

void Codec<Bursts>::Read(Bursts& value, const Node& node, const ReadContext&) {
    // In a Spread a list means a range to draw from, which bursts do not offer.
    if (node.IsList()) node.Fail("expected a count, or times with counts such as {0: 12, 0.3: 6}");
    value.counts = node.As<Curve>();
}

// Content can set only what is listed here, so a new field in ParticleSettings needs a line of its
// own.
void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    using S = ParticleSettings;
    schema.Optional("duration", &S::duration);
    schema.Optional("delay", &S::delay);
    schema.Optional("loop", &S::loop);
    schema.Optional("prewarm", &S::prewarm);
    schema.Optional("playOnAwake", &S::playOnAwake);
    schema.Optional("realTime", &S::realTime);
    schema.Optional("stopAction", &S::stopAction);
    schema.Optional("maxParticles", &S::maxParticles);
    schema.Optional("rate", &S::rate);
    schema.Optional("rateOverDistance", &S::rateOverDistance);
    schema.Optional("burst", &S::burst);
    schema.Optional("source", &S::source);
    schema.Optional("shape", &S::shape);
    schema.Optional("radius", &S::radius);
    schema.Optional("edge", &S::edge);
    schema.Optional("angle", &S::angle);
    schema.Optional("arc", &S::arc);
    schema.Optional("even", &S::even);
    schema.Optional("box", &S::box);
    schema.Optional("offset", &S::offset);
    schema.Optional("direction", &S::direction);
    schema.Optional("local", &S::local);
    schema.Optional("life", &S::life);
    schema.Optional("speed", &S::speed);
    schema.Optional("size", &S::size);
    schema.Optional("size3", &S::size3);
    schema.Optional("sizeFromParent", &S::sizeFromParent);
    schema.Optional("heightFromZ", &S::heightFromZ);
    schema.Optional("rotation", &S::rotation);
    schema.Optional("spin", &S::spin);
    schema.Optional("color", &S::color);
    schema.Optional("gravity", &S::gravity);
    schema.Optional("drag", &S::drag);
    schema.Optional("orbit", &S::orbit);
    schema.Optional("pull", &S::pull);
    schema.Optional("wander", &S::wander);
    schema.Optional("sizeOverLife", &S::sizeOverLife);
    schema.Optional("widthOverLife", &S::widthOverLife);
    schema.Optional("heightOverLife", &S::heightOverLife);
    schema.Optional("speedOverLife", &S::speedOverLife);
    schema.Optional("spinOverLife", &S::spinOverLife);
    schema.Optional("alphaOverLife", &S::alphaOverLife);
    schema.Optional("colorOverLife", &S::colorOverLife);
    schema.Optional("floor", &S::floor);
    schema.Optional("collideWith", &S::collideWith);
    schema.Optional("contactRadius", &S::contactRadius);
    schema.Optional("pierce", &S::pierce);
    schema.Optional("sprite", &S::sprite);
    schema.Optional("mesh", &S::mesh);
    schema.Optional("blend", &S::blend);
    schema.Optional("facing", &S::facing);
    schema.Optional("stretch", &S::stretch);
    schema.Optional("pivot", &S::pivot);
    schema.Optional("glow", &S::glow);
    schema.Optional("order", &S::order);

    schema.Command("Play", &ParticleSystem::Play);
    schema.Command("Stop", &ParticleSystem::Stop);
    schema.Command("Clear", &ParticleSystem::Clear);
    schema.Command("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Validate() const {
    // Move divides the age by the life. Both ends are tested because a particle may draw any value
    // between them.
    if (life.from <= 0.0f || life.to <= 0.0f) Reject("life must be above 0");
    if (maxParticles < 1) Reject("maxParticles must be at least 1");
    if (duration < 0.0f || delay < 0.0f) Reject("duration and delay cannot be negative");
    // Such particles start at points given in the world, while a local system keeps its positions
    // in the emitter's space. Systems below a Death one are included, as BurstAt passes the point
    // on to them.
    if (local && (source != ParticleSource::Self || AnyUpwards(IsImpact)))
        Reject("particles that other particles let out cannot be local");
    // MeetFloor compares a particle's own y with the floor, which means the world's height only
    // for particles that are not local.
    if (local && floor != FloorRule::Pass) Reject("local particles do not meet the floor");
    // The last key is taken as the latest. With a duration of 1, a burst at 1.5 lies past the
    // point where EmitOverTime ends or wraps.
    if (!burst.counts.keys.empty() && burst.counts.keys.back().time > EmissionSeconds()) {
        Reject("a burst comes after the end of the duration");
    }
}

void ParticleSystem::OnEnable() {
    Global<LiveList<ParticleSystem>>().Add(this);
    if (!AnyUpwards([](const ParticleSystem& system) { return !system.playOnAwake; })) Play();
}

void ParticleSystem::OnDisable() {
    Global<LiveList<ParticleSystem>>().Remove(this);
    m_particles.clear();
    // This also ends the loop in SendContacts when one of its listeners switched the system off.
    m_contacts.clear();
    m_playing = m_emitting = false;
}

bool ParticleSystem::AnyUpwards(bool (*test)(const ParticleSystem&)) const {
    // The walk begins at the system's own object, so the system itself is tested too. Objects
    // without a system are passed over.
    for (Ref<Transform> at = transform(); at; at = at->parent()) {
        const auto* system = at->object()->FindComponent<ParticleSystem>();
        if (system && test(*system)) return true;
    }
    return false;
}

void ParticleSystem::FindChildren(const Transform& below) {
    // Only the outermost call clears the list; the recursive ones add to it.
    if (&below == transform().get()) m_children.clear();
    for (const Transform* child : below.children()) {
        if (const Ref<ParticleSystem> system = child->GetComponent<ParticleSystem>()) {
            // The search stops at the first system on each branch. With A above B above C, A lists
            // B and B lists C, so a call handed down the lists reaches each once.
            m_children.push_back(system);
        } else {
            FindChildren(*child);
        }
    }
}

void ParticleSystem::Play() {
    if (!isActiveAndEnabled()) return;
    FindChildren(*transform());
    for (const Ref<ParticleSystem>& child : m_children) child->Play();
    // Comes after the children: a loop that is still running goes on undisturbed, while systems
    // below that have ended play again.
    if (loop && m_emitting) return;

    // Seeded from the game's generator without drawing on it, so that retouching an effect changes no fight.
    m_random = RandomStream(Random().state() + RandomStream(Clock::frame() * 100'003 + id()).Next());
    m_playing = true;
    // Trail and Death systems are fed by the particles above them, and a Self system below a Death
    // one waits for BurstAt, so none of these runs on its own clock.
    m_emitting = source == ParticleSource::Self && !AnyUpwards(IsImpact);
    m_cold = prewarm;
    // A delay of 0.5 starts the clock at -0.5, and EmitOverTime lets nothing out before it reaches
    // 0.
    m_time = -delay;
    // One particle is owed from the start, or a rate of 2 would show nothing for half a second.
    m_owed = rate > 0.0f ? 1.0f : 0.0f;
    m_nextBurst = 0;
    m_lastPosition.reset();
}

void ParticleSystem::Stop() {
    // Particles already out live on, and the system keeps playing until they are gone.
    m_emitting = false;
    for (const Ref<ParticleSystem>& child : m_children) {
        if (child) child->Stop();
    }
}

void ParticleSystem::StopLoops() {
    // Systems that do not loop are left to finish their emission.
    if (loop) m_emitting = false;
    for (const Ref<ParticleSystem>& child : m_children) {
        if (child) child->StopLoops();
    }
}

void ParticleSystem::Clear() {
    // Emission is untouched, so a running system fills up again.
    m_particles.clear();
    for (const Ref<ParticleSystem>& child : m_children) {
        if (child) child->Clear();
    }
}

void ParticleSystem::startSize3D(const Vector3& value) {
    size3 = value;
    // May be called before Play, when the list is still empty.
    FindChildren(*transform());
    for (const Ref<ParticleSystem>& child : m_children) {
        // A child that does not follow also ends the descent, so systems below it keep their size.
        if (child->sizeFromParent) child->startSize3D(value);
    }
}

void ParticleSystem::startSpeedMultiplier(float value) {
    // Keeps the proportion of the range: [2, 4] with a value of 6 becomes [3, 6]. An upper end of
    // 0 has no proportion, so both ends take the value.
    speed = {speed.to != 0.0f ? speed.from / speed.to * value : value, value};
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const size_t count = std::min(buffer.size(), m_particles.size());
    std::copy_n(m_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> values) {
    if (!isActiveAndEnabled()) return;
    const size_t count = std::min<size_t>(values.size(), maxParticles);
    // The values may be a view of m_particles itself, and a vector cannot be assigned from its own
    // range. Then only the length is cut.
    if (values.data() != m_particles.data()) m_particles.assign(values.begin(), values.begin() + count);
    m_particles.resize(count);
    if (count > 0) m_playing = true;
}

void ParticleSystem::StepAll() {
    Global<LiveList<ParticleSystem>>().ForEach([](ParticleSystem& system) {
        const float seconds = system.realTime ? Clock::realDeltaTime() : Clock::deltaTime();
        // While the chosen clock stands still, nothing moves and no system can finish.
        if (system.m_playing && seconds > 0.0f) system.Step(seconds);
    });
}

void ParticleSystem::Step(float seconds) {
    if (std::exchange(m_cold, false)) {
        // With a longest life of 2, twenty strides of 0.1 cover one whole lifetime, so the system
        // appears already filled.
        const float stride = life.to / kPrewarmSteps;
        for (int i = 0; i < kPrewarmSteps && m_emitting; ++i) {
            Move(stride);
            EmitOverTime(stride);
        }
    }
    // Moving comes before emitting, so a new particle is first shown where it was born.
    Move(seconds);
    if (m_emitting) EmitOverTime(seconds);
    SendContacts();
    // m_playing is tested again because a listener in SendContacts may have switched the system
    // off.
    if (!m_playing || m_emitting || !m_particles.empty()) return;

    // A looping system below would otherwise keep playing, and this one would never finish.
    if (stopAction != StopAction::None) StopLoops();
    // Asking the direct children is enough, since each of them in turn waits for its own.
    if (std::ranges::none_of(m_children, [](const auto& child) { return child && child->m_playing; })) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the message, so that finding it set afterwards means a listener called for
    // another run.
    m_playing = false;
    const Ref<SceneObject> owner = object();
    owner->Send([](Component& listener) { listener.OnParticleSystemStopped(); });
    // The owner is tested first: if a listener destroyed it, this system's own fields must not be
    // read.
    if (!owner || m_playing) return;  // a listener may have played it again
    if (stopAction == StopAction::Disable) owner->SetActive(false);
    if (stopAction == StopAction::Destroy) Destroy(owner);
}
