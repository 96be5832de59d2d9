#pragma once

#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite_shape.h"

/// One value, or `[from, to]` for each particle to draw its own between them.
template <class T>
struct Spread {
    Spread(T value = {}) : from(value), to(value) {}
    Spread(T first, T second) : from(first), to(second) {}

    T Draw(RandomStream& random) const { return from == to ? from : math::Lerp(from, to, random.Value()); }

    T from;
    T to;
};

template <class T>
struct Codec<Spread<T>> {
    static void Read(Spread<T>& value, const Node& node, const ReadContext&) {
        if (!node.IsList()) {
            value = node.As<T>();
            return;
        }
        const auto ends = node.As<std::array<T, 2>>();
        value = {ends[0], ends[1]};
    }
};

/// Particles let out at once: a count at the start, or times with counts (`{0: 12, 0.3: 6}`).
struct Bursts {
    Curve counts;
};

template <>
struct Codec<Bursts> {
    static void Read(Bursts& value, const Node& node, const ReadContext& context);
};

/// Where particles begin, and which way they fly unless `direction` says.
enum class EmitterShape {
    Point,       // every way
    Sphere,      // outwards
    Hemisphere,  // outwards, above the object
    Cone,        // up, or along `direction`, within `angle`; from a disc of `radius`
    Circle,      // level; outwards
    Box,         // up
};

enum class ParticleFacing {
    Camera,
    Stretched,  // along its flight
    Ground,     // level, its top towards the emitter's forward
    Upright,    // standing, turned to the camera about the vertical
    Emitter,    // in the emitter's own xz plane, however that is tilted
};

/// What a particle does at the floor, y = 0. This needs no collider and sends no message.
enum class FloorRule { Pass, Bounce, Stop, Die };

/// Who lets a system's particles out.
enum class ParticleSource {
    Self,
    Trail,  // each particle of the system above, at `rate` and `rateOverDistance`
    Death,  // each particle of the system above, one `burst` where it ends; the systems below this one burst there too
};

/// What follows `OnParticleSystemStopped`. With any but `None`, looping systems below stop when this one has ended.
enum class StopAction { None, Callback, Disable, Destroy };

/// Everything that content says about a particle system; docs/content.md explains the keys.
struct ParticleSettings {
    // Timing
    float duration = 0.0f;  // of the emission or of one loop; 0: until the last burst, or a second with a rate or loop
    float delay = 0.0f;
    bool loop = false;
    bool prewarm = false;
    bool playOnAwake = true;  // on every enabling; false holds for the systems below too
    bool realTime = false;
    StopAction stopAction = StopAction::None;

    // Emission
    int maxParticles = 200;
    float rate = 0.0f;
    float rateOverDistance = 0.0f;
    Bursts burst;
    ParticleSource source = ParticleSource::Self;
    EmitterShape shape = EmitterShape::Point;
    float radius = 0.0f;
    bool edge = false;  // from the shape's rim or skin only
    float angle = 25.0f;
    float arc = 360.0f;  // of a circle, centred on forward
    bool even = false;   // a burst is spaced evenly over the arc, or along the box's z
    Vector3 box{1.0f};
    Vector3 offset;
    std::optional<Vector3> direction;
    bool local = false;  // particles move with the object

    // At birth
    Spread<float> life{1.0f};
    Spread<float> speed{0.0f};
    Spread<float> size{1.0f};
    Vector3 size3{1.0f};          // multiplies `size`: a sprite's width and height, or a mesh's axes
    bool sizeFromParent = false;  // follows `startSize3D` of the system above
    bool heightFromZ = false;     // a sprite takes its height from the third value of `size3`
    Spread<float> rotation{0.0f};
    Spread<float> spin{0.0f};  // degrees a second, clockwise
    Spread<Color> color;

    // In flight
    float gravity = 0.0f;  // units a second squared; negative rises
    float drag = 0.0f;
    float orbit = 0.0f;   // degrees a second about the emitter's vertical
    float pull = 0.0f;    // acceleration towards the emitter
    float wander = 0.0f;  // speed of aimless swaying
    Curve sizeOverLife;
    Curve widthOverLife;
    Curve heightOverLife;
    Curve speedOverLife;
    Curve spinOverLife;
    Curve alphaOverLife;  // none: a sprite fades out over the last third
    Gradient colorOverLife;

    // Contacts
    FloorRule floor = FloorRule::Pass;
    LayerMask collideWith;
    float contactRadius = 0.2f;
    bool pierce = false;  // flies on after a contact instead of ending

    // Look
    SpriteShape sprite = SpriteShape::Glow;
    Asset<Mesh> mesh;
    std::optional<Blend> blend;  // none: sprites are additive, meshes opaque
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.06f;  // seconds of flight added to a stretched particle's length
    Vector2 pivot;          // the point of the sprite that lies on the particle; [0, -0.5] is its foot
    float glow = 1.0f;      // how much an additive particle blooms
    int order = 0;          // among those of one blend, higher is drawn later
};
