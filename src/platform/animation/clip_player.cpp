/*
 * Plays one named clip at a time on the objects below its own. Play builds the motion, binds the
 * skeleton and shows the first pose at once; Step then advances the time, poses, and sends the
 * events that fell due. Stop only forgets the motion and leaves the objects as they were last
 * posed.
 */
#include "platform/animation/clip_player.h"

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

void ClipPlayer::Entry::Describe(Schema<Entry>& schema) {
    schema.Required("clip", &Entry::clip);
    schema.Optional("loop", &Entry::loop);
    schema.Optional("speed", &Entry::speed);
    schema.Optional("events", &Entry::events);
}

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Required("clips", &ClipPlayer::m_clips);
    schema.Optional("playOnEnable", &ClipPlayer::m_playOnEnable);
    schema.Optional("receiver", &ClipPlayer::m_receiver);
    schema.Optional("realTime", &ClipPlayer::m_realTime);
    schema.Command("Play", &ClipPlayer::Play);
    schema.Command("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Validate() const {
    if (!m_playOnEnable.empty() && !m_clips.contains(m_playOnEnable))
        Reject(fmt::format("there is no clip '{}'", m_playOnEnable));
    // Gathers the targets of all clips, so that a missing object is found before the clip is
    // played.
    TargetList targets;
    for (const auto& [name, entry] : m_clips)
        ClipMotion(entry.clip, {&entry.events, 1}, targets).CheckEvents(*receiver());
    for (const TargetList::Target& target : targets.targets()) {
        if (target.name != "." && !transform()->Find("**/" + target.name))
            Reject(fmt::format("a clip moves '{}', which is not here", target.name));
    }
}

bool ClipPlayer::DefaultClipCalls(std::string_view command) const {
    if (m_clips.empty()) return false;
    const Entry& entry = m_clips.begin()->second;
    TargetList targets;
    bool found = false;
    // The range from -1 to 1 covers the whole clip, including an event at its start. Returning
    // false ends the search at the first match.
    ClipMotion(entry.clip, {&entry.events, 1}, targets).ForEvents(-1.0, 1.0, false, [&](const ClipEvent& event) {
        return !(found = event.command == command);
    });
    return found;
}

void ClipPlayer::OnEnable() {
    Global<LiveList<ClipPlayer>>().Add(this);
    if (!m_playOnEnable.empty()) Play(m_playOnEnable);
}

void ClipPlayer::OnDisable() {
    Global<LiveList<ClipPlayer>>().Remove(this);
    Stop();
}

void ClipPlayer::Play(std::string name) {
    const auto found = m_clips.find(name);
    if (found == m_clips.end()) Reject(fmt::format("there is no clip '{}'", name));
    m_playing.emplace(found->second.clip, std::span(&found->second.events, 1), m_targets);
    m_name = std::move(name);
    m_passes = 0.0;
    ++m_plays;
    // Building the motion may have added targets to the shared list, so the skeleton and the pose
    // are matched to it afterwards. The fresh pose also puts targets of earlier clips back to
    // rest.
    m_skeleton.Bind(m_targets, transform());
    m_pose.assign(m_targets.targets().size(), {});
    Pose();
}

void ClipPlayer::PlayDefault() {
    if (!m_clips.empty()) Play(m_clips.front().first);
}

void ClipPlayer::Pose() {
    m_playing->Sample(
        static_cast<float>(m_clips.at(m_name).loop ? m_passes - std::floor(m_passes) : std::min(m_passes, 1.0)),
        m_pose);
    m_skeleton.Apply(m_targets, m_pose);
}

void ClipPlayer::Step() {
    const float seconds = m_realTime ? Clock::realDeltaTime() : Clock::deltaTime();
    if (!m_playing || seconds == 0.0f) return;
    const Entry& entry = m_clips.at(m_name);
    const double before = m_passes;
    // The lower bound of one frame avoids a division by zero for a clip without length. For a clip
    // of 2 s, 0.02 s at speed 1 adds 0.01.
    m_passes += seconds * entry.speed / std::max(m_playing->length(), Clock::kFrameSeconds);
    Pose();

    // Collected first, since a command may play another clip.
    std::vector<ClipEvent> due;
    m_playing->ForEvents(before > 0.0 ? before : -1.0, m_passes, entry.loop, [&](const ClipEvent& event) {
        due.push_back(event);
        return true;
    });
    // Stopped before the events go out, so that a clip started by one of them is not stopped in
    // its place.
    if (!entry.loop && m_passes >= 1.0) Stop();
    const int plays = m_plays;
    for (const ClipEvent& event : due) {
        // Once an event has started another clip or disabled the player, the rest are dropped.
        if (m_plays == plays && isActiveAndEnabled()) SendClipEvent(event, *receiver());
    }
}
