/*
 * Decides how many particles a system lets out and where each one begins. EmitOverTime advances
 * the system's clock, has EmitAlong turn time and distance into a count, and fires the bursts that
 * have come due through EmitBurst. Both end in Spawn, which draws a place and heading in the
 * emitter's space and carries them through an Origin into the space the particles live in.
 */
#include "platform/particles/particle_system.h"

namespace {

constexpr float kDefaultDuration = 1.0f;
constexpr float kJumpDistance =
    12.0f;  // an emitter that moves further in one frame was put elsewhere, and leaves no trace

Vector3 Level(float degrees) {
    return {math::Sin(degrees * math::kDegToRad), 0.0f, math::Cos(degrees * math::kDegToRad)};
}

}  // namespace

float ParticleSystem::EmissionSeconds() const {
    // Bursts at 0 and 0.3 with neither rate nor loop give 0.3 seconds. A loop must not get 0 here,
    // or the wrapping in EmitOverTime would not end.
    if (duration > 0.0f) return duration;
    if (loop || rate > 0.0f || rateOverDistance > 0.0f) return kDefaultDuration;
    return burst.counts.keys.empty() ? 0.0f : burst.counts.keys.back().time;
}

ParticleSystem::Origin ParticleSystem::OwnOrigin() const {
    if (local) return {};
    const Transform& own = *transform();
    // The x axis stands for the whole scale, and its sign is dropped so that a mirrored emitter
    // does not turn its particles round.
    return {own.position(), own.rotation(), std::abs(own.worldScale().x)};
}

void ParticleSystem::Emit(int count) {
    if (isActiveAndEnabled()) EmitBurst(OwnOrigin(), count);
}

void ParticleSystem::EmitOverTime(float seconds) {
    const Vector3 here = transform()->position();
    // The first step after Play has no last position and so counts no distance.
    Vector3 from = std::exchange(m_lastPosition, here).value_or(here);
    if (glm::distance(from, here) > kJumpDistance) from = here;

    const float length = EmissionSeconds();
    const float before = std::max(m_time, 0.0f);
    m_time += seconds;
    if (m_time < 0.0f) return;

    // Only time after the delay and, without a loop, before the end counts. From -0.1, a step of
    // 0.3 emits for 0.2 seconds.
    EmitAlong(from, here, (loop ? m_time : std::min(m_time, length)) - before);
    const auto& bursts = burst.counts.keys;
    while (true) {
        for (; m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= m_time; ++m_nextBurst) {
            EmitBurst(OwnOrigin(), static_cast<int>(bursts[m_nextBurst].value));
        }
        if (m_time < length) return;
        if (!loop) break;
        // The remainder is kept: with a length of 1, a time of 1.2 wraps to 0.2, and the bursts
        // from 0 to 0.2 fire in this same step.
        m_time -= length;
        m_nextBurst = 0;
    }
    m_emitting = false;
}

void ParticleSystem::EmitAlong(const Vector3& from, const Vector3& to, float seconds) {
    float earned = rate * seconds;
    if (rateOverDistance > 0.0f) earned += rateOverDistance * glm::distance(from, to);
    // The particles of the system above share this one, so their fractions are settled by lot.
    m_owed = earned + (source == ParticleSource::Self ? m_owed : m_random.Value());
    // The fraction stays in m_owed. At 30 a second and 60 steps a second each step earns 0.5, so
    // every second step lets one out.
    const int count = static_cast<int>(m_owed);
    if (count == 0) return;
    m_owed -= count;

    Origin origin = OwnOrigin();
    for (int i = 1; i <= std::min(count, maxParticles); ++i) {
        // Four particles lie at 1/4, 1/2, 3/4 and the end of the way, so the start is not filled
        // twice by successive steps.
        if (!local) origin.position = math::Lerp(from, to, static_cast<float>(i) / count);
        Spawn(origin);
    }
}

void ParticleSystem::EmitBurst(const Origin& origin, int count) {
    // Four even particles get the places 0.125, 0.375, 0.625 and 0.875, the middles of four equal
    // parts.
    for (int i = 0; i < count; ++i) Spawn(origin, even ? std::optional((i + 0.5f) / count) : std::nullopt);
}

/// In the emitter's space. `place`, in [0, 1], fixes how far round the arc or along the box.
std::pair<Vector3, Vector3> ParticleSystem::DrawPlaceAndHeading(std::optional<float> place) {
    const float along = place ? *place : m_random.Value();
    switch (shape) {
        case EmitterShape::Point:
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            Vector3 heading = m_random.OnUnitSphere();
            if (shape == EmitterShape::Hemisphere) heading.y = std::abs(heading.y);
            // The cube root fills the ball evenly, since volume grows with the cube of the radius.
            // Discs below use the square root for the same reason.
            return {heading * radius * (edge ? 1.0f : math::Cbrt(m_random.Value())), direction.value_or(heading)};
        }
        case EmitterShape::Cone: {
            const Vector3 outwards = Level(along * 360.0f);
            const float out = edge ? 1.0f : std::sqrt(m_random.Value());
            // The same draw sets distance and tilt: halfway out, an angle of 25 tilts by 12.5
            // degrees, and the centre flies straight along the axis.
            const float tilt = angle * out * math::kDegToRad;
            const Quaternion aim = direction ? math::FromToRotation(math::kUp, *direction) : math::kIdentity;
            return {aim * outwards * radius * out, aim * (math::kUp * math::Cos(tilt) + outwards * math::Sin(tilt))};
        }
        case EmitterShape::Circle: {
            const Vector3 outwards = Level((along - 0.5f) * arc);
            return {outwards * radius * (edge ? 1.0f : std::sqrt(m_random.Value())), direction.value_or(outwards)};
        }
        case EmitterShape::Box: {
            const Vector3 within{m_random.Value(), m_random.Value(), along};
            return {(within - 0.5f) * box, direction.value_or(math::kUp)};
        }
    }
    return {};
}

void ParticleSystem::Spawn(const Origin& origin, std::optional<float> place) {
    // A full system drops the newcomer and keeps the older particles.
    if (particleCount() >= maxParticles) return;
    const auto [spot, heading] = DrawPlaceAndHeading(place);
    // StepAll passes over systems that are not playing, so particles from a bare Emit would
    // otherwise hang still.
    m_playing = true;
    m_particles.push_back({
        .position = origin.position + origin.rotation * (spot + offset) * origin.scale,
        .velocity = origin.rotation * math::Normalized(heading) * speed.Draw(m_random) * origin.scale,
        .life = life.Draw(m_random),
        .size = size.Draw(m_random) * origin.scale,
        .rotation = rotation.Draw(m_random),
        .spin = spin.Draw(m_random),
        .color = color.Draw(m_random),
        .frame = origin.rotation,
        .seed = m_random.Value(),
    });
}
