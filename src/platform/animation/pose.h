#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

/// How far one target is from its rest.
struct TargetPose {
    static TargetPose Blend(const TargetPose& a, const TargetPose& b, float t);

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f};
    float alpha = 1.0f;
};

/// The objects that a set of clips moves. A pose has one entry for each.
class TargetList {
public:
    struct Target {
        bool Moves(AnimationClip::Property property) const {
            return (properties >> static_cast<int>(property) & 1) != 0;
        }

        std::string name;
        int properties = 0;
    };

    /// The index of each track's target.
    std::vector<size_t> Add(const AnimationClip& clip);
    std::span<const Target> targets() const { return m_targets; }

private:
    std::vector<Target> m_targets;
};

/// A call that a clip makes at a moment.
struct ClipEvent {
    float seconds;
    std::string command;
    Node argument;
    SourceLocation source;
};

/// A clip with its events, ready to be sampled into the poses of a `TargetList`.
class ClipMotion {
public:
    /// `events` maps seconds, or "end", to a call such as "OnHit 45" or to a list of calls.
    ClipMotion(Asset<AnimationClip> clip, std::span<const Node> events, TargetList& targets);

    float length() const { return m_clip->length; }
    /// Sets what the clip moves, and leaves the rest of the pose. `progress` is in [0, 1].
    void Sample(float progress, std::span<TargetPose> pose) const;
    /// The root bone's horizontal travel between two counts of passes through the clip.
    Vector3 RootTravel(double from, double to) const;

    /// Calls `fire(event)` for each event in (from, to], both counts of passes, until it returns false.
    template <class Fire>
    void ForEvents(double from, double to, bool loops, Fire&& fire) const {
        const double lastPass = loops ? std::floor(to) : 0.0;
        for (double pass = std::max(0.0, std::ceil(from) - 1.0); pass <= lastPass; ++pass) {
            for (const ClipEvent& event : m_events) {
                const double at = pass + event.seconds / length();
                if (at > from && at <= to && !fire(event)) return;
            }
        }
    }

    /// Throws a `ContentError` for an event that no component of the object can take.
    void CheckEvents(const SceneObject& receiver) const;

private:
    Vector3 RootPosition(float progress) const;

    Asset<AnimationClip> m_clip;
    std::vector<size_t> m_trackTargets;
    std::vector<ClipEvent> m_events;  // by rising time
    const AnimationClip::Track* m_rootTrack = nullptr;
};

/// Runs the event's command on the object. An error is logged.
void SendClipEvent(const ClipEvent& event, SceneObject& receiver);

/// The transforms of a `TargetList` below one object, with their rest placements. Missing ones are left out.
class Skeleton {
public:
    /// Targets that it knows already keep their rest.
    void Bind(const TargetList& list, Ref<Transform> root);
    void Apply(const TargetList& list, std::span<const TargetPose> pose) const;

private:
    struct Bone {
        Ref<Transform> transform;
        TargetPose rest;
    };

    std::vector<Bone> m_bones;
};
