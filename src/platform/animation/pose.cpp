/*
 * Turns animation clips into poses and puts those poses on the transforms of an object. A
 * TargetList gives each distinct target name one index, and tracks, pose entries and bones all go
 * by it, so targets are appended and keep their places. Building a ClipMotion registers its tracks
 * there; Sample then fills the entries that the clip moves, and Skeleton::Apply combines them with
 * the rest placements recorded by Bind. When the list has grown, Bind has to run again before the
 * new targets can follow. Events are read and sorted with the clip, and SendClipEvent runs one of
 * them.
 */
#include "platform/animation/pose.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/scene_event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widget.h"

namespace {

using Property = AnimationClip::Property;

// The track needs at least one key, because the first value is read even when there are no times.
// Times before the first key or past the last hold the value at that end.
Vector4 SampleTrack(const AnimationClip::Track& track, float seconds) {
    const auto after = std::upper_bound(track.times.begin(), track.times.end(), seconds);
    if (after == track.times.begin()) return track.values.front();
    // A time equal to the last key also ends here, so values[next] below stays in range.
    if (after == track.times.end()) return track.values.back();
    const auto next = static_cast<size_t>(after - track.times.begin());
    const Vector4& from = track.values[next - 1];
    const Vector4& to = track.values[next];
    // A quaternion and its negative are the same rotation. When the dot product is negative,
    // mixing towards the negated one takes the shorter arc. The mix is not of unit length, which
    // Sample corrects.
    const bool longWayRound = track.property == Property::Rotation && glm::dot(from, to) < 0.0f;
    return glm::mix(from, longWayRound ? -to : to, math::InverseLerp(track.times[next - 1], *after, seconds));
}

ClipEvent ReadEvent(const Node& call, float seconds) {
    const std::string& text = call.text();
    const size_t blank = text.find(' ');
    const Node argument = blank == std::string::npos ? Node() : Node::Scalar(text.substr(blank + 1), call.source());
    // The first blank alone splits the text: "OnHit 45" gives the command "OnHit" and the argument
    // "45". Without a blank, substr takes the whole text and the argument stays an empty node.
    return {seconds, text.substr(0, blank), argument, call.source()};
}

CommandTarget RequireCommand(const ClipEvent& event, const SceneObject& receiver) {
    const CommandTarget target = CommandTarget::Find(receiver, event.command);
    if (!target.command)
        throw ContentError(event.source,
                           fmt::format("nothing on '{}' has the command '{}'", receiver.name(), event.command));
    return target;
}

void SetAlpha(const Transform& target, float alpha) {
    // A CanvasGroup goes before a Graphic on the same object. With neither, nothing changes.
    if (const Ref<CanvasGroup> group = target.GetComponent<CanvasGroup>()) {
        group->alpha(alpha);
    } else if (const Ref<Graphic> graphic = target.GetComponent<Graphic>()) {
        graphic->color(graphic->color().WithAlpha(alpha));
    }
}

}  // namespace

TargetPose TargetPose::Blend(const TargetPose& a, const TargetPose& b, float t) {
    return {math::Lerp(a.position, b.position, t), math::Lerp(a.rotation, b.rotation, t),
            math::Lerp(a.scale, b.scale, t), math::Lerp(a.alpha, b.alpha, t)};
}

std::vector<size_t> TargetList::Add(const AnimationClip& clip) {
    std::vector<size_t> indices;
    for (const AnimationClip::Track& track : clip.tracks) {
        const auto known =
            std::find_if(m_targets.begin(), m_targets.end(), [&](const Target& t) { return t.name == track.target; });
        // Taken before push_back, which may invalidate `known`. For a new name the distance to the
        // end is the index that it is about to get: 3 in a list of three.
        indices.push_back(static_cast<size_t>(known - m_targets.begin()));
        if (known == m_targets.end()) m_targets.push_back({track.target});
        // One bit for each property, gathered over all the clips added, which Moves reads back.
        m_targets[indices.back()].properties |= 1 << static_cast<int>(track.property);
    }
    return indices;
}

// The members' order matters: m_clip is filled first, and the targets are read through it because
// `clip` has been moved from by then.
ClipMotion::ClipMotion(Asset<AnimationClip> clip, std::span<const Node> events, TargetList& targets)
    : m_clip(std::move(clip)), m_trackTargets(targets.Add(*m_clip)) {
    for (const AnimationClip::Track& track : m_clip->tracks) {
        // The pointer leads into the clip's own tracks, which m_clip keeps alive.
        if (track.target == AnimationClip::kRootBone && track.property == Property::Position) m_rootTrack = &track;
    }
    for (const Node& map : events) {
        for (const auto& [time, calls] : map.entries()) {
            const float seconds = time == "end" ? length() : Node::Scalar(time, calls.source()).As<float>();
            // A time may overshoot by a millisecond of rounding and is pulled back to the end
            // below: in a clip of 0.5 s, 0.5005 becomes 0.5.
            if (seconds < 0.0f || seconds > length() + 1e-3f)
                calls.Fail(fmt::format("the clip lasts only {} s", length()));
            for (const Node& call : calls.IsList() ? calls.items() : std::span(&calls, 1)) {
                m_events.push_back(ReadEvent(call, std::min(seconds, length())));
            }
        }
    }
    // Stable, so that calls at the same moment keep the order in which they were read.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.seconds < b.seconds; });
}

void ClipMotion::Sample(float progress, std::span<TargetPose> pose) const {
    for (size_t i = 0; i < m_trackTargets.size(); ++i) {
        const AnimationClip::Track& track = m_clip->tracks[i];
        const Vector4 value = SampleTrack(track, progress * length());
        TargetPose& target = pose[m_trackTargets[i]];
        switch (track.property) {
            case Property::Position:
                // The root keeps its height alone here; its horizontal movement is given out by
                // RootTravel.
                target.position = &track == m_rootTrack ? Vector3(0.0f, value.y, 0.0f) : Vector3(value);
                break;
            case Property::Rotation:
                // The track holds x, y, z, w, whereas the constructor takes w first.
                target.rotation = glm::normalize(Quaternion(value.w, value.x, value.y, value.z));
                break;
            case Property::Scale: target.scale = Vector3(value); break;
            case Property::Alpha: target.alpha = value.x; break;
        }
    }
}

Vector3 ClipMotion::RootPosition(float progress) const {
    return math::Flat(Vector3(SampleTrack(*m_rootTrack, progress * length())));
}

Vector3 ClipMotion::RootTravel(double from, double to) const {
    if (!m_rootTrack) return {};
    const auto within = [this](double passes) { return RootPosition(static_cast<float>(passes - std::floor(passes))); };
    const auto wholePasses = static_cast<float>(std::floor(to) - std::floor(from));
    // Whole passes count with the full travel of one, and the parts of a pass correct both ends.
    // At a steady 2 units a pass, going from 0.75 to 1.25 crosses one boundary: 2 + 0.5 - 1.5 = 1.
    return (RootPosition(1.0f) - RootPosition(0.0f)) * wholePasses + within(to) - within(from);
}

void ClipMotion::CheckEvents(const SceneObject& receiver) const {
    for (const ClipEvent& event : m_events) {
        const TypeInfo::Command& command = *RequireCommand(event, receiver).command;
        if (!event.argument) continue;
        if (!command.checkArgument) event.argument.Fail(fmt::format("'{}' takes no value", event.command));
        command.checkArgument(event.argument);
    }
}

void SendClipEvent(const ClipEvent& event, SceneObject& receiver) {
    Guarded(&receiver, [&] {
        const CommandTarget target = RequireCommand(event, receiver);
        (*target.command)(*target.component, event.argument);
    });
}

void Skeleton::Bind(const TargetList& list, Ref<Transform> root) {
    // Bones stand in the order of the targets, so those beyond the current count are the new ones.
    // A target without a transform still gets a bone, or later indices would shift.
    for (const TargetList::Target& target : list.targets().subspan(m_bones.size())) {
        Bone& bone = m_bones.emplace_back();
        bone.transform = target.name == "." ? root : root->Find("**/" + target.name);
        if (bone.transform)
            bone.rest = {bone.transform->localPosition(), bone.transform->localRotation(),
                         bone.transform->localScale()};
    }
}

// Position is added to the rest, rotation and scale are multiplied with it, and alpha replaces
// what was there. Properties that no clip in the list moves are left alone, so other code can set
// them.
void Skeleton::Apply(const TargetList& list, std::span<const TargetPose> pose) const {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        Transform* transform = m_bones[i].transform.get();
        if (!transform) continue;
        const TargetList::Target& target = list.targets()[i];
        const TargetPose& rest = m_bones[i].rest;
        if (target.Moves(Property::Position)) transform->localPosition(rest.position + pose[i].position);
        if (target.Moves(Property::Rotation)) transform->localRotation(rest.rotation * pose[i].rotation);
        if (target.Moves(Property::Scale)) transform->localScale(rest.scale * pose[i].scale);
        if (target.Moves(Property::Alpha)) SetAlpha(*transform, pose[i].alpha);
    }
}
