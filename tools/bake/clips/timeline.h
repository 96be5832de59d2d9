#pragma once

#include <optional>
#include <vector>

#include "bake/clips/pose.h"
#include "platform/core/curve.h"

namespace bake {

/// The poses and clips of the files under clips/ that have been included.
class ClipLibrary : public Library {
public:
    explicit ClipLibrary(Job& job) : Library(job, "clips", {"poses", "clips"}) {}
};

/// One clip's recipe: its pose at any time.
class Timeline {
public:
    /// `clip` is a definition or the name of one.
    Timeline(const ClipLibrary& library, const Rig* rig, const Node& clip);

    float length() const { return m_length; }
    Pose At(float time) const;

private:
    struct Key {
        float time;
        Pose pose;
        Ease ease;  // of the way to this key
    };

    /// Steps at which a planted foot keeps its place on the floor.
    struct Gait {
        float speed;    // of the figure, in the rig's metres a second
        float stance;   // the share of the cycle that a foot is planted
        float height;   // of a swinging foot
        float bounce;   // of the hips between steps
        float heading;  // degrees clockwise from forward
    };

    void ReadKeys(const Node& clip);
    Pose Keyed(float time) const;
    void Walk(Pose& pose, float time) const;

    PoseReader m_reader;
    std::vector<Key> m_keys;
    Pose m_held;
    std::optional<Gait> m_gait;
    float m_length = 0.0f;
    float m_pace = 1.0f;
    bool m_mirror = false;
    bool m_reverse = false;
};

}  // namespace bake
