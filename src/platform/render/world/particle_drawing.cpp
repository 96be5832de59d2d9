/*
 * Turns the particles of the systems that the view shows into sprites or into mesh triangles.
 * `GatherParticles` sorts the systems; `Gather` takes each particle's look from the curves over
 * its life, moves it into the world if the system is local, drops it when it lies outside the
 * frustum, and then appends a mesh or a quad. Particles are only read here, and a `Look` lasts no
 * longer than its particle's turn.
 */
#include "platform/particles/particle_system.h"
#include "platform/render/world/effects_drawing.h"
#include "platform/scene/live_list.h"

namespace render {
namespace {

constexpr float kFadeShare = 1.0f / 3.0f;  // of the life, without an `alphaOverLife`
constexpr float kMostLift = 1.0f;

/// A particle in the world, as it looks at this moment.
struct Look {
    Vector3 position;
    Vector3 velocity;
    Quaternion frame;
    Vector3 size;
    Color color;
};

Look LookOf(const ParticleSystem& system, const Particle& particle) {
    const float t = particle.age / particle.life;
    const float width = system.widthOverLife.Evaluate(t, 1.0f);
    Look look{particle.position, particle.velocity, particle.frame, system.size3,
              particle.color * system.colorOverLife.Evaluate(t)};
    // Replaced before the curves apply, so the height curve still counts: a `size3` of (1, 2, 3)
    // becomes (1, 3, 3), and with width 0.5 and particle size 2 ends as (1, 6, 3).
    if (system.heightFromZ) look.size.y = look.size.z;
    look.size *= Vector3(width, system.heightOverLife.Evaluate(t, 1.0f), width) * particle.size *
                 system.sizeOverLife.Evaluate(t, 1.0f);
    // Without a curve, alpha stays full for two thirds of the life and then falls evenly: at `t`
    // 0.9 it is 0.3.
    look.color.a *= system.alphaOverLife.Evaluate(t, math::Clamp01((1.0f - t) / kFadeShare));
    return look;
}

Quaternion Heading(const Quaternion& frame) {
    return math::LookRotation(math::Flat(frame * math::kForward));
}

Quaternion MeshRotation(ParticleFacing facing, const Particle& particle, const Look& look) {
    const Quaternion yaw = math::AngleAxis(particle.rotation, math::kUp);
    switch (facing) {
        case ParticleFacing::Camera: {
            // A mesh has no side to turn to the camera, so it tumbles about an axis drawn from its
            // seed. The factor 7 makes pitch run faster than yaw, which spreads the axes over many
            // directions.
            const float turn = particle.seed * 360.0f;
            return math::AngleAxis(particle.rotation, math::Euler(turn * 7.0f, turn, 0.0f) * math::kForward);
        }
        case ParticleFacing::Stretched:
            return math::LookRotation(look.velocity) * math::AngleAxis(particle.rotation, math::kForward);
        case ParticleFacing::Emitter: return look.frame * yaw;
        default: return Heading(look.frame) * yaw;
    }
}

/// The unit vectors of a sprite's width and height, before its own rotation.
std::pair<Vector3, Vector3> SpriteAxes(const View& view, ParticleFacing facing, const Look& look) {
    switch (facing) {
        case ParticleFacing::Camera: break;
        case ParticleFacing::Stretched: {
            const Vector3 along = math::Normalized(look.velocity);
            const Vector3 side = math::Normalized(glm::cross(view.TowardsCamera(look.position), along));
            // The side vanishes when the particle stands still or flies along the line of sight;
            // the sprite then faces the camera like any other.
            if (side != math::kZero) return {side, along};
            break;
        }
        case ParticleFacing::Ground: {
            const Quaternion heading = Heading(look.frame);
            return {heading * math::kRight, heading * math::kForward};
        }
        case ParticleFacing::Upright: return {view.right, math::kUp};
        case ParticleFacing::Emitter: return {look.frame * math::kRight, look.frame * math::kForward};
    }
    return {view.right, view.up};
}

void AddSprite(const View& view, const ParticleSystem& system, const Particle& particle, Look look,
               SpriteBatch& batch) {
    auto [side, top] = SpriteAxes(view, system.facing, look);
    if (system.facing == ParticleFacing::Stretched) {
        // Speed lengthens the sprite: height 0.2 at speed 10 with a stretch of 0.05 becomes 0.7.
        // Its own rotation is ignored, as the velocity sets the direction.
        look.size.y += glm::length(look.velocity) * system.stretch;
    } else if (particle.rotation != 0.0f) {
        const float sine = std::sin(particle.rotation * math::kDegToRad);
        const float cosine = std::cos(particle.rotation * math::kDegToRad);
        // Both results are worked out before either is assigned; one after the other, `top` would
        // be built from the turned `side`.
        std::tie(side, top) = std::pair(side * cosine - top * sine, top * cosine + side * sine);
    }
    side *= look.size.x * 0.5f;
    top *= look.size.y * 0.5f;
    // `side` and `top` are half lengths, hence the 2: a pivot of -0.5 in y puts the bottom edge on
    // the particle's position.
    Vector3 center = look.position - (side * system.pivot.x + top * system.pivot.y) * 2.0f;

    // A sprite that faces the camera comes forward by its own thickness, or the floor and figures would cut it off.
    const bool round = system.facing == ParticleFacing::Camera;
    center = round ? Nearer(view, center, std::min(look.size.x * 0.5f, kMostLift)) : Nearer(view, center);
    batch.AddQuad(center, side, top, system.sprite, look.color, system.glow);
}

void Gather(const View& view, const ParticleSystem& system, SpriteLayers& sprites, ParticleMeshes& meshes) {
    const Blend blend = system.blend.value_or(system.mesh ? Blend::Opaque : Blend::Additive);
    const bool onFloor = system.facing == ParticleFacing::Ground && blend != Blend::Additive;
    SpriteBatch& batch = onFloor ? sprites.floor : sprites.For(blend);
    // Measured from the mesh's origin, about which it turns, not from the middle of its box. For a
    // sprite, 1.5 is a little more than 1.41, the diagonal of a unit square, which allows for a
    // pivot in a corner.
    const float extent = system.mesh ? glm::length(glm::max(-system.mesh->bounds.min, system.mesh->bounds.max)) : 1.5f;
    const Transform& emitter = *system.transform();
    const Quaternion rotation = emitter.rotation();
    const float scale = std::abs(emitter.worldScale().x);

    for (const Particle& particle : system.particles()) {
        Look look = LookOf(system, particle);
        if (system.local) {
            look = {emitter.TransformPoint(look.position), rotation * look.velocity * scale, rotation,
                    look.size * scale, look.color};
        }
        // The lift is added because `AddSprite` brings round sprites forward only after this test.
        const float radius = std::max({look.size.x, look.size.y, look.size.z}) * extent + kMostLift;
        if (!view.frustum.Touches(look.position, radius)) continue;
        if (system.mesh) {
            const Matrix4 placement =
                math::Compose(look.position, MeshRotation(system.facing, particle, look), look.size);
            meshes[static_cast<int>(blend)].Append(*system.mesh, placement, look.color);
        } else if (look.color.a > 0.0f) {
            AddSprite(view, system, particle, look, batch);
        }
    }
}

}  // namespace

void GatherParticles(const View& view, SpriteLayers& sprites, ParticleMeshes& meshes) {
    std::vector<const ParticleSystem*> systems;
    Global<LiveList<ParticleSystem>>().ForEach([&](const ParticleSystem& system) {
        if (system.particleCount() > 0 && view.Shows(system)) systems.push_back(&system);
    });
    // Stable, so systems of equal order keep their places in the live list.
    std::ranges::stable_sort(systems, {}, [](const ParticleSystem* system) { return system->order; });
    for (const ParticleSystem* system : systems) Gather(view, *system, sprites, meshes);
}

}  // namespace render
