/*
 * Moves the living particles and settles what they meet. For each one, Move applies the forces,
 * then Sweep looks for colliders, MeetFloor handles the ground and FeedChildren serves the systems
 * below. A particle that ends early has its age set to its life, so FeedChildren still sees the
 * death before the particle is erased. Contacts are only gathered on the way; SendContacts reports
 * them later, because a listener may empty the particle list that Move is walking.
 */
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kFloorHeight = 0.04f;
constexpr float kBounce = 0.35f;  // the share of the fall that is given back
constexpr float kBounceFriction = 0.6f;
constexpr float kLeastPierceStep = 0.25f;

/// Each axis in [-1, 1], drifting smoothly with the particle's age.
Vector3 Sway(const Particle& particle) {
    const Vector3 phase = Vector3(0.71f, 0.53f, 0.89f) * particle.age + Vector3(13.0f, 29.0f, 47.0f) * particle.seed;
    // A triangle wave: a phase of 0 gives 1, 0.25 gives 0 and 0.5 gives -1. The seed shifts the
    // phase, so particles of one age sway differently.
    return glm::abs(glm::fract(phase) - 0.5f) * 4.0f - 1.0f;
}

}  // namespace

void ParticleSystem::Move(float seconds) {
    if (m_particles.empty()) return;
    const Origin origin = OwnOrigin();
    // Local particles are kept in the emitter's space, so the world's down has to be turned into
    // it.
    const Vector3 down = local ? transform()->InverseTransformDirection(math::kDown) : math::kDown;
    const Vector3 fall = down * gravity * origin.scale * seconds;
    // A drag of 2 over half a second keeps half the speed. Dividing never reverses the flight on a
    // long step, as subtracting a share could.
    const float kept = 1.0f / (1.0f + drag * seconds);
    const Quaternion turn =
        orbit != 0.0f ? math::AngleAxis(orbit * seconds, origin.rotation * math::kUp) : math::kIdentity;
    const bool feeds = std::ranges::any_of(
        m_children, [](const auto& child) { return child && child->source != ParticleSource::Self; });
    std::optional<physics::SphereSweeper> sweeper;
    if (collideWith.bits != 0) sweeper.emplace(collideWith);

    for (Particle& particle : m_particles) {
        // Sweep and the trails need the whole way of this step, so its start is kept before
        // anything moves the particle.
        const Vector3 from = particle.position;
        const float t = particle.age / particle.life;
        particle.velocity = (particle.velocity + fall) * kept;
        if (pull != 0.0f) particle.velocity += math::Normalized(origin.position - from) * pull * origin.scale * seconds;
        if (orbit != 0.0f) {
            particle.position = origin.position + turn * (from - origin.position);
            particle.velocity = turn * particle.velocity;
        }
        if (wander != 0.0f) particle.position += Sway(particle) * wander * origin.scale * seconds;
        // The curve scales the step and not the stored velocity, or its factor would pile up from
        // step to step.
        particle.position += particle.velocity * speedOverLife.Evaluate(t, 1.0f) * seconds;
        particle.rotation += particle.spin * spinOverLife.Evaluate(t, 1.0f) * seconds;
        // Aged before the contacts, because MeetFloor goes back no further than the particle's
        // age.
        particle.age += seconds;

        if (sweeper) Sweep(*sweeper, particle, from);
        if (floor != FloorRule::Pass) MeetFloor(particle);
        if (feeds) FeedChildren(particle, from, seconds);
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::MeetFloor(Particle& particle) const {
    // A rising particle is let through, so one that has just bounced is not caught again at the
    // same height.
    if (particle.position.y > kFloorHeight || particle.velocity.y >= 0.0f) return;
    // Back along its flight, so that a slanting one lands where it crossed the floor.
    const float overshoot = (particle.position.y - kFloorHeight) / particle.velocity.y;
    if (floor == FloorRule::Die) {
        // At a height of -0.06, falling at 2 a second, the overshoot is 0.05 seconds. The age
        // limits it so that the particle does not land behind its birthplace.
        particle.position -= particle.velocity * std::min(overshoot, particle.age);
        particle.age = particle.life;
    } else if (floor == FloorRule::Bounce) {
        // A fall of 2 a second comes back as a rise of 0.7, while level speed keeps 60 percent.
        particle.velocity *= Vector3(kBounceFriction, -kBounce, kBounceFriction);
        particle.spin *= kBounceFriction;
    } else {
        particle.velocity *= 1e-4f;  // keeps the direction for a stretched one
        particle.spin = 0.0f;
    }
    particle.position.y = kFloorHeight;
}

void ParticleSystem::Sweep(const physics::SphereSweeper& sweeper, Particle& particle, const Vector3& from) {
    const Vector3 start = ToWorld(from);
    const Vector3 end = ToWorld(particle.position);
    const float length = glm::distance(start, end);
    const Vector3 heading = math::Normalized(end - start);

    // The comparison includes equality so that a particle at rest is still tested once.
    for (float done = 0.0f; done <= length;) {
        const std::optional<RayHit> hit = sweeper.Sweep(start + heading * done, end, contactRadius);
        if (!hit) return;
        // Each sweep starts further along, so its distance is added to what is already done.
        done += hit->distance;
        const Ref<SceneObject> other = hit->collider->object();
        // An object still among the remembered ids is not reported again. A new one pushes out the
        // oldest id, after which that object can be reported once more.
        if (std::ranges::find(particle.touched, other->id()) == particle.touched.end()) {
            const Vector3 velocity = local ? transform()->TransformDirection(particle.velocity) : particle.velocity;
            m_contacts.push_back({other, hit->point, hit->normal, velocity});
            std::shift_right(particle.touched.begin(), particle.touched.end(), 1);
            particle.touched.front() = other->id();
        }
        if (!pierce) {
            // A hit 1.5 along a way of 6 puts the particle a quarter of the way from `from`, in
            // its own space, though the distances are the world's.
            particle.position = math::Lerp(from, particle.position, length > 0.0f ? done / length : 0.0f);
            particle.age = particle.life;
            return;
        }
        // The least step keeps the loop advancing even with a contact radius of 0 and a hit at
        // distance 0.
        done += std::max(contactRadius, kLeastPierceStep);
    }
}

void ParticleSystem::FeedChildren(const Particle& particle, const Vector3& from, float seconds) {
    const Vector3 here = ToWorld(particle.position);
    for (const Ref<ParticleSystem>& child : m_children) {
        if (!child || !child->isActiveAndEnabled()) continue;
        if (child->source == ParticleSource::Trail) {
            child->EmitAlong(ToWorld(from), here, seconds);
        } else if (child->source == ParticleSource::Death && particle.age >= particle.life) {
            child->BurstAt(here);
        }
    }
}

void ParticleSystem::BurstAt(const Vector3& point) {
    Origin origin = OwnOrigin();
    origin.position = point;
    m_playing = true;  // also without a burst of its own, so that the system above waits for those below
    // No clock runs for such a burst, so the curve is read just once, at time 0.
    EmitBurst(origin, static_cast<int>(burst.counts.Evaluate(0.0f)));
    for (const Ref<ParticleSystem>& child : m_children) {
        if (child && child->isActiveAndEnabled() && child->source == ParticleSource::Self) child->BurstAt(point);
    }
}

void ParticleSystem::SendContacts() {
    const Ref<SceneObject> owner = object();
    // A listener may switch this system off, which empties the list.
    for (size_t i = 0; i < m_contacts.size(); ++i) {
        // A copy, because the list can be emptied while the message is out. GetCollisionEvents
        // answers from it.
        m_sending = m_contacts[i];
        const Ref<SceneObject> other = m_sending->other;
        if (!other || !other->activeInHierarchy()) continue;
        owner->Send([&](Component& listener) { listener.OnParticleCollision(other); });
        // The first message may have destroyed either object, so both are tested again.
        if (other && owner) other->Send([&](Component& listener) { listener.OnParticleCollision(owner); });
    }
    m_sending.reset();
    m_contacts.clear();
}

int ParticleSystem::GetCollisionEvents(Ref<SceneObject> other, std::vector<ParticleCollisionEvent>& events) const {
    events.clear();
    // There is an answer only while SendContacts is delivering, and then at most one event.
    // `other` is the object that was hit, also when the listener sits on that object.
    if (m_sending && m_sending->other == other) events.push_back(*m_sending);
    return static_cast<int>(events.size());
}
