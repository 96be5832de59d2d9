#pragma once

#include <span>
#include <vector>

#include "platform/particles/particle_settings.h"

namespace physics {
class SphereSweeper;
}

/// Position and velocity are in the world, or in the emitter's space for a `local` system.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float life = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    Color color;
    Quaternion frame;              // the emitter's rotation at birth; the identity in a `local` system
    float seed = 0.0f;             // in [0, 1]
    std::array<int, 4> touched{};  // the ids of the last objects that it has pierced
};

struct ParticleCollisionEvent {
    Ref<SceneObject> other;
    Vector3 intersection;
    Vector3 normal;
    Vector3 velocity;
};

/// Lets out particles and moves them, with or without a window. The systems below it in the tree are played and
/// stopped with it. Each contact of a particle sends `OnParticleCollision` to this object and to the one touched.
/// `OnParticleSystemStopped` is sent when this system and all below it have run out.
class ParticleSystem : public SystemComponent, public ParticleSettings {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts from the beginning and keeps the particles that are alive. A loop that is running goes on as it is.
    /// Nothing happens on an inactive object.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Lets out so many of this system alone, now.
    void Emit(int count);

    /// Until the last particle of this system and of those below it is gone.
    bool isPlaying() const { return m_playing; }
    bool isStopped() const { return !m_playing; }
    bool isEmitting() const { return m_emitting; }
    /// `duration`, or what stands for it where that is 0.
    float EmissionSeconds() const;

    /// Sets `size3`, also of the systems below that have `sizeFromParent`.
    void startSize3D(const Vector3& value);
    /// Sets the highest start speed; the lowest keeps its proportion.
    void startSpeedMultiplier(float value);

    int particleCount() const { return static_cast<int>(m_particles.size()); }
    /// Oldest first. They may be changed in place.
    std::span<Particle> particles() { return m_particles; }
    std::span<const Particle> particles() const { return m_particles; }
    /// Copies as many as fit, and returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    void SetParticles(std::span<const Particle> values);

    /// During `OnParticleCollision`: replaces `events` with the points of this contact, and returns their number.
    int GetCollisionEvents(Ref<SceneObject> other, std::vector<ParticleCollisionEvent>& events) const;

    void Validate() const override;

    /// Steps every system; once a frame.
    static void StepAll();

private:
    /// Where a particle is let out, in the space of the particles.
    struct Origin {
        Vector3 position;
        Quaternion rotation;
        float scale = 1.0f;
    };

    void OnEnable() override;
    void OnDisable() override;

    void FindChildren(const Transform& below);
    /// Whether this system or one above it is such.
    bool AnyUpwards(bool (*test)(const ParticleSystem&)) const;
    void StopLoops();
    void Step(float seconds);
    void Finish();

    Origin OwnOrigin() const;
    void EmitOverTime(float seconds);
    void EmitAlong(const Vector3& from, const Vector3& to, float seconds);
    void EmitBurst(const Origin& origin, int count);
    void Spawn(const Origin& origin, std::optional<float> place = {});
    std::pair<Vector3, Vector3> DrawPlaceAndHeading(std::optional<float> place);

    void Move(float seconds);
    void MeetFloor(Particle& particle) const;
    void Sweep(const physics::SphereSweeper& sweeper, Particle& particle, const Vector3& from);
    void FeedChildren(const Particle& particle, const Vector3& from, float seconds);
    void BurstAt(const Vector3& point);
    void SendContacts();
    Vector3 ToWorld(const Vector3& point) const { return local ? transform()->TransformPoint(point) : point; }

    std::vector<Particle> m_particles;
    std::vector<Ref<ParticleSystem>> m_children;  // the nearest systems below
    std::vector<ParticleCollisionEvent> m_contacts;
    std::optional<ParticleCollisionEvent> m_sending;
    RandomStream m_random;
    std::optional<Vector3> m_lastPosition;
    float m_time = 0.0f;  // within the loop; negative during the delay
    float m_owed = 0.0f;  // the fraction of a particle that the rates have earned
    size_t m_nextBurst = 0;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_cold = false;  // a prewarm is due
};
