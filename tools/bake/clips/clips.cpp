/*
 * Turns the clip definitions of a document into animation files, and passes finished clip files
 * through unchanged. Sample evaluates a Timeline at even steps and hands each pose to a Recorder,
 * which holds one full track for each target and property and thins it out at the end. With a rig,
 * the pose first goes through the figure solver and bones are recorded relative to their rest;
 * without one, the controls move objects directly. Frames must be recorded in rising order,
 * because rotations are matched to the frame before.
 */
#include "bake/clips/clips.h"

#include "bake/clips/figure_solver.h"
#include "bake/clips/timeline.h"
#include "bake/models/model_library.h"

namespace bake {
namespace {

using Property = AnimationClip::Property;
using Track = AnimationClip::Track;

constexpr float kSamplesPerSecond = 60.0f;
constexpr float kTolerance = 0.0008f;

// What a track holds in frames where nothing was recorded: no offset, the identity rotation as x,
// y, z, w, or a factor of 1.
Vector4 RestValue(Property property) {
    if (property == Property::Position) return {};
    return property == Property::Rotation ? Vector4(0, 0, 0, 1) : Vector4(1, 1, 1, 0);
}

/// Drops the samples that their neighbours predict.
Track Thinned(const Track& track) {
    Track thin{track.target, track.property, {track.times.front()}, {track.values.front()}};
    size_t kept = 0;
    // Stretches a line from the last kept sample for as long as every sample in between lies
    // within the tolerance, then keeps the one before it broke. Five samples on a straight line
    // shrink to the first and the last. At the very end `straight` starts out false, so the final
    // sample is kept and the track retains its length.
    for (size_t end = 2; end <= track.times.size(); ++end) {
        bool straight = end < track.times.size();
        for (size_t i = kept + 1; straight && i < end; ++i) {
            const float factor = math::InverseLerp(track.times[kept], track.times[end], track.times[i]);
            straight =
                glm::distance(math::Lerp(track.values[kept], track.values[end], factor), track.values[i]) < kTolerance;
        }
        if (straight) continue;
        kept = end - 1;
        thin.times.push_back(track.times[kept]);
        thin.values.push_back(track.values[kept]);
    }
    return thin;
}

class Recorder {
public:
    explicit Recorder(std::vector<float> times) : m_times(std::move(times)) {}

    void Record(size_t frame, const std::string& target, Property property, Vector4 value) {
        Track& track = m_tracks[{target, property}];
        // The first value creates the track with rest values in all frames, so a target that
        // starts to move late is at rest until then.
        if (track.times.empty()) track = {target, property, m_times, std::vector(m_times.size(), RestValue(property))};
        // Blending takes the short way only between quaternions of the same sign.
        if (property == Property::Rotation && glm::dot(value, track.values[frame == 0 ? 0 : frame - 1]) < 0.0f)
            value = -value;
        track.values[frame] = value;
    }

    void Record(size_t frame, const std::string& target, const Quaternion& q) {
        Record(frame, target, Property::Rotation, {q.x, q.y, q.z, q.w});
    }

    AnimationClip Finish() const {
        AnimationClip clip{m_times.back()};
        for (const auto& [key, track] : m_tracks) clip.tracks.push_back(Thinned(track));
        return clip;
    }

private:
    std::vector<float> m_times;
    std::map<std::pair<std::string, Property>, Track> m_tracks;
};

void RecordFigure(Recorder& recorder, size_t frame, const Rig& rig, const Pose& pose) {
    const std::vector<gltf::Bone> bones = SolveFigure(rig, pose);
    for (size_t i = 0; i < bones.size(); ++i) {
        const gltf::Bone& bone = bones[i];
        const gltf::Bone& rest = rig.bones[i];
        // Only what differs from the rest is recorded, so bones that stay still throughout get no
        // track. The values are changes from the rest: a rotation on top of it, a difference in
        // position and a ratio of scales.
        if (bone.rotation != rest.rotation)
            recorder.Record(frame, bone.name, glm::inverse(rest.rotation) * bone.rotation);
        if (bone.position != rest.position)
            recorder.Record(frame, bone.name, Property::Position, {bone.position - rest.position, 0});
        if (bone.scale != rest.scale) recorder.Record(frame, bone.name, Property::Scale, {bone.scale / rest.scale, 0});
    }
}

void RecordObjects(Recorder& recorder, size_t frame, const Pose& pose, bool rootOnly) {
    for (const auto& [control, value] : pose.values()) {
        // With a rig, the named controls belong to the figure. Those that start with a dot, such
        // as ".position", have an empty target and move the root.
        if (rootOnly && !control.starts_with('.')) continue;
        // The last dot separates the target from the property, so a target may contain dots
        // itself.
        const std::string target = control.substr(0, control.rfind('.'));
        if (control.ends_with(".rotation")) recorder.Record(frame, target, math::Euler(value));
        if (control.ends_with(".position")) recorder.Record(frame, target, Property::Position, {value, 0});
        if (control.ends_with(".scale")) recorder.Record(frame, target, Property::Scale, {value, 0});
        if (control.ends_with(".alpha")) recorder.Record(frame, target, Property::Alpha, {value, 0});
    }
}

AnimationClip Sample(const Timeline& timeline, const Rig* rig) {
    // Half a second gives 30 steps and 31 samples. At least one step is needed, or a very short
    // clip would divide by zero below.
    const int steps = std::max(1, static_cast<int>(std::lround(timeline.length() * kSamplesPerSecond)));
    std::vector<float> times;
    // Scaling i / steps makes the last time exactly the length of the timeline, without the error
    // that adding up steps would gather.
    for (int i = 0; i <= steps; ++i) times.push_back(timeline.length() * (static_cast<float>(i) / steps));

    Recorder recorder(times);
    for (size_t frame = 0; frame < times.size(); ++frame) {
        const Pose pose = timeline.At(times[frame]);
        if (rig) RecordFigure(recorder, frame, *rig, pose);
        RecordObjects(recorder, frame, pose, rig != nullptr);
    }
    return recorder.Finish();
}

/// The rig of the model or kit that a file names as `rig: FILE/NAME`, or as `rig: FILE` when both are named alike.
Rig ReadRig(Job& job, const Node& address) {
    const std::filesystem::path path = address.text();
    // If models/heroes/knight.yaml exists, "heroes/knight" means the model "knight" in that file;
    // if not, the model "knight" in the file "heroes". Job notes the name either way, so adding
    // such a file later bakes the clips again.
    const bool namedAlike = job.Exists(fmt::format("models/{}.yaml", address.text()));
    ModelLibrary models(job);
    models.Include(namedAlike ? address : Node::Scalar(path.parent_path().generic_string(), address.source()));
    return models.RigOf(Node::Scalar(path.filename().string(), address.source()));
}

}  // namespace

void BakeClips(Job& job) {
    const Node document = job.ReadYaml(job.name());
    document.AllowOnly({"rig", "include", "poses", "clips"});
    ClipLibrary library(job);
    library.Add(document);
    const std::unique_ptr<Rig> rig = document["rig"] ? std::make_unique<Rig>(ReadRig(job, document["rig"])) : nullptr;

    // A pose that no clip uses yet is checked all the same.
    for (const auto& [name, pose] : document["poses"].entries()) PoseReader(library, rig.get()).Read(pose);
    for (const auto& [name, definition] : document["clips"].entries()) {
        const std::string fileName = fmt::format("clips/{}.glb", AddressBeside(job, name));
        // BakeClipFile writes such a file under the same name, and Run reports an output with two
        // makers as an error. The definition is then not read at all.
        if (job.Exists(fileName)) continue;  // a finished file takes the place of its recipe
        const AnimationClip clip = Sample(Timeline(library, rig.get(), definition), rig.get());
        if (clip.tracks.empty()) definition.Fail("the clip moves nothing");
        job.Write(fileName, gltf::WriteClip(clip));
    }
}

void BakeClipFile(Job& job) {
    const std::string bytes = job.ReadBytes(job.name());
    // The result is dropped; the call is there to parse the file, and if it throws, nothing is
    // written.
    gltf::ReadClip(bytes, job.name());
    job.Write(job.name(), bytes);
}

}  // namespace bake
