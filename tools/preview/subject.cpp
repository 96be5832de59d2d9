/*
 * Puts a copy of a template under a holder object, plays its clip or particles and reports how
 * much room it takes and how long it lasts. The constructor builds the holder that the other
 * methods work on. AdvanceTo runs the frame loop and moves the holder, and Outline then reads
 * meshes, particles and lines as that left them, so a picture's bounds belong to the moment last
 * reached.
 */
#include "preview/subject.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace preview {
namespace {

// Caps particle durations alone; a clip's length is returned uncut.
constexpr float kLongestDuration = 6.0f;

// Two points per axis stand in for the ball: six in all, or four when flat, since a step of 2
// visits x and z and skips y.
void AddBall(std::vector<Vector3>& points, const Vector3& center, float radius, bool flat) {
    for (int axis = 0; axis < 3; axis += flat ? 2 : 1) {
        Vector3 reach;
        reach[axis] = radius;
        points.insert(points.end(), {center + reach, center - reach});
    }
}

}  // namespace

Subject::Subject(Ref<SceneObject> original, const std::string& clip, float yaw, const Options& options)
    : m_holder(scene::Create("Subject")), m_travel(options.travel) {
    // The holder stays inactive until the unwanted components are gone from the copy beneath it.
    m_holder->SetActive(false);
    m_holder->transform()->eulerAngles({0.0f, yaw, 0.0f});
    const Ref<SceneObject> object = Instantiate(original, {.parent = m_holder->transform()});
    for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(true)) {
        // The game's components need their managers, which a bare stage lacks.
        const bool script = !options.scripts && !component.As<SystemComponent>();
        // A named clip also removes any Animator, leaving the pose to the ClipPlayer added below.
        if (script || (!clip.empty() && component.As<Animator>())) DestroyImmediate(component);
    }
    object->SetActive(true);
    m_holder->SetActive(true);
    if (const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>()) system->Play();
    if (clip.empty()) return;

    const Asset<AnimationClip> motion = content::Load<AnimationClip>(clip);
    const Ref<ClipPlayer> player = object->AddComponent<ClipPlayer>();
    player->AddClip(clip, {.clip = motion});
    player->Play(clip);
    m_clipLength = motion->length;
}

Subject::~Subject() {
    DestroyImmediate(m_holder);
}

void Subject::AdvanceTo(float seconds) {
    // m_frames persists between calls, so moments must be asked for in rising order; an earlier
    // one changes nothing. With frames of 1/50 s, 0.5 and then 1.0 would run 25 steps each.
    for (; m_frames < std::max<int>(std::lround(seconds / Clock::kFrameSeconds), 1); ++m_frames) {
        m_holder->transform()->Translate(math::kForward * m_travel * Clock::kFrameSeconds);
        frame_loop::Step();
    }
}

void Subject::Outline(std::vector<Vector3>& points) const {
    std::vector<Mesh::Vertex> posed;
    for (const Ref<MeshRenderer>& renderer : m_holder->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->sharedMesh()) continue;
        // Deform's result tells whether it filled `posed` with world positions; otherwise the
        // shared mesh's vertices still need the transform.
        const bool inWorld = renderer->Deform(posed);
        for (const Mesh::Vertex& vertex : inWorld ? posed : renderer->sharedMesh()->vertices) {
            points.push_back(inWorld ? vertex.position : renderer->transform()->TransformPoint(vertex.position));
        }
    }
    for (const Ref<ParticleSystem>& system : m_holder->GetComponentsInChildren<ParticleSystem>()) {
        const Transform& emitter = *system->transform();
        for (const Particle& particle : system->particles()) {
            const float size = particle.size * std::max(system->size3.x, system->size3.y) *
                               system->sizeOverLife.Evaluate(particle.age / particle.life, 1.0f) *
                               (system->local ? emitter.worldScale().x : 1.0f);
            // Half the size reaches the edge, and the pivot's length allows for an offset in
            // whichever direction: size 2 with a pivot 0.5 long gives radius 2.
            AddBall(points, system->local ? emitter.TransformPoint(particle.position) : particle.position,
                    size * (0.5f + glm::length(system->pivot)), system->facing == ParticleFacing::Ground);
        }
    }
    for (const Ref<LineRenderer>& line : m_holder->GetComponentsInChildren<LineRenderer>()) {
        for (const Vector3& point : line->positions()) {
            AddBall(points, line->worldSpace ? point : line->transform()->TransformPoint(point), line->startWidth,
                    false);
        }
    }
}

float Subject::Duration() const {
    if (m_clipLength > 0.0f) return m_clipLength;
    float longest = 0.0f;
    for (const Ref<ParticleSystem>& system : m_holder->GetComponentsInChildren<ParticleSystem>()) {
        // Lasts until a particle born at the end of emission has lived its longest: delay 0.5,
        // emission 2 and life 1.5 give 4 seconds. Without particle systems the result is 0.
        longest = std::max(longest, system->delay + system->EmissionSeconds() + system->life.to);
    }
    return std::min(longest, kLongestDuration);
}

}  // namespace preview
