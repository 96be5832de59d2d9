#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/pose.h"

/// Plays plain clips by name on its object and the objects below it, one at a time. A finished clip holds its last
/// pose.
class ClipPlayer : public SystemComponent {
public:
    struct Entry {
        static void Describe(Schema<Entry>& schema);

        Asset<AnimationClip> clip;
        bool loop = false;
        float speed = 1.0f;
        Node events;
    };

    static void Describe(Schema<ClipPlayer>& schema);
    void Validate() const override;

    /// From its beginning. Throws for an unknown name.
    void Play(std::string name);
    /// The first clip.
    void PlayDefault();
    bool DefaultClipCalls(std::string_view command) const;
    void Stop() { m_playing.reset(); }
    bool isPlaying() const { return m_playing.has_value(); }
    bool IsPlaying(std::string_view name) const { return m_playing && m_name == name; }

    void AddClip(std::string name, Entry entry) { m_clips[std::move(name)] = std::move(entry); }

    /// One frame; for the animation system.
    void Step();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> receiver() const { return m_receiver ? m_receiver : object(); }
    void Pose();

    Dictionary<std::string, Entry> m_clips;
    std::string m_playOnEnable;
    Ref<SceneObject> m_receiver;  // of the events; by default its own object
    bool m_realTime = false;

    TargetList m_targets;  // of the clips played so far
    Skeleton m_skeleton;
    std::vector<TargetPose> m_pose;
    std::string m_name;
    std::optional<ClipMotion> m_playing;
    double m_passes = 0.0;
    int m_plays = 0;
};
