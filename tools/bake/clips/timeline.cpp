/*
 * Builds a clip's keys from its definition and computes its pose at a given time. The constructor
 * resolves names and `extends`, lets ReadKeys build complete poses in order of time, and then
 * checks pace, length and gait. At blends the two keys around the time, lays the held controls
 * over them, adds the steps of the gait and mirrors last, so the steps are mirrored too.
 */
#include "bake/clips/timeline.h"

#include "platform/content/document.h"
#include "platform/core/codec.h"

namespace bake {
namespace {

constexpr std::string_view kOptions[] = {"extends", "loop", "ease", "hold", "gait", "pace", "mirror", "reverse"};
constexpr float kToeOffDegrees = 45.0f;

Node Resolve(const ClipLibrary& library, const Node& clip, int depth = 0) {
    if (depth > kMaxNesting) clip.Fail("the clip extends itself");
    if (clip.IsScalar()) {
        const Node* named = library.Find("clips", clip.text());
        if (!named) clip.Fail(fmt::format("there is no clip '{}'", clip.text()));
        return Resolve(library, *named, depth + 1);
    }
    return clip["extends"] ? content::Merge(Resolve(library, clip["extends"], depth + 1), clip) : clip;
}

/// A pose that says nothing of them neither drags the figure back nor unwinds its whole turns.
void KeepProgress(const Pose& before, Pose& pose) {
    if (before.Has("travel") && !pose.Has("travel")) pose.Set("travel", before["travel"]);
    for (const char* turn : {"spin", "tumble"}) {
        // Rounds to the nearest whole turn: after a spin of 400 the figure settles at 360, and
        // after 170 it goes back to 0.
        if (before.Has(turn) && !pose.Has(turn)) pose.Set(turn, glm::round(before[turn] / 360.0f) * 360.0f);
    }
}

}  // namespace

Timeline::Timeline(const ClipLibrary& library, const Rig* rig, const Node& definition) : m_reader(library, rig) {
    const Node clip = Resolve(library, definition);
    ReadKeys(clip);
    m_held = m_reader.Read(clip["hold"]);
    m_mirror = clip.Get("mirror", false);
    m_reverse = clip.Get("reverse", false);
    m_pace = clip.Get("pace", 1.0f);
    if (m_pace <= 0.0f) clip["pace"].Fail("the pace is above 0");
    // Keys keep their written times, and At multiplies by the pace instead. A last key at 2 s with
    // a pace of 2 makes a clip of 1 s.
    m_length = m_keys.back().time / m_pace;
    // A length above 0 also guarantees two keys, which Keyed relies on.
    if (m_length <= 0.0f) clip.Fail("a clip needs a key after 0 s, or a 'loop' time");

    if (const Node& gait = clip["gait"]) {
        gait.AllowOnly({"speed", "stance", "height", "bounce", "heading"});
        if (!rig) gait.Fail("only a figure has a gait");
        m_gait = {gait.Require("speed").As<float>() / rig->bones.front().scale.y, gait.Get("stance", 0.55f),
                  gait.Get("height", 0.12f), gait.Get("bounce", 0.0f), gait.Get("heading", 0.0f)};
        // Walk divides by the stance and needs some of the cycle left for the swing.
        if (m_gait->stance <= 0.0f || m_gait->stance >= 1.0f) gait.Fail("the stance lies between 0 and 1");
    }
}

void Timeline::ReadKeys(const Node& clip) {
    std::map<float, Node> byTime;
    for (const auto& [name, node] : clip.entries()) {
        if (std::ranges::find(kOptions, name) != std::end(kOptions)) continue;
        // A time must start with a digit, so 0.5 is a key while .5 and -1 are refused.
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) {
            node.Fail(fmt::format("'{}' is neither a time nor one of: {}", name, fmt::join(kOptions, ", ")));
        }
        byTime[Node::Scalar(name, node.source()).As<float>()] = node;
    }
    if (byTime.empty()) clip.Fail("the clip has no keys");

    const Ease usual = clip.Get("ease", Ease::InOutSine);
    m_keys.push_back({0.0f, {}, usual});
    for (const auto& [time, node] : byTime) {
        // A map changes the previous key's pose, so a key need only name what moves.
        Key key{time, m_reader.Read(node, m_keys.back().pose), node.IsMap() ? node.Get("ease", usual) : usual};
        KeepProgress(m_keys.back().pose, key.pose);
        // A key written at 0 replaces the implied rest pose, which it was still read from.
        if (time == 0.0f) m_keys.clear();
        m_keys.push_back(std::move(key));
    }
    if (const Node& loop = clip["loop"]) {
        if (loop.As<float>() <= m_keys.back().time)
            loop.Fail("'loop' is the clip's length, and lies after its last key");
        // Closes the cycle on the first pose, using the first key's ease, which no other stretch
        // uses.
        Key last{loop.As<float>(), m_keys.front().pose, m_keys.front().ease};
        KeepProgress(m_keys.back().pose, last.pose);
        m_keys.push_back(std::move(last));
    }
}

Pose Timeline::At(float time) const {
    if (m_reverse) time = m_length - time;
    Pose pose = Keyed(time * m_pace);
    for (const auto& [control, value] : m_held.values()) pose.Set(control, value);
    if (m_gait) Walk(pose, time);
    return m_mirror ? m_reader.Mirrored(pose) : pose;
}

Pose Timeline::Keyed(float time) const {
    size_t next = 1;
    while (next + 1 < m_keys.size() && m_keys[next].time <= time) ++next;
    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    return Pose::Blend(from.pose, to.pose, Eased(to.ease, math::InverseLerp(from.time, to.time, time)));
}

void Timeline::Walk(Pose& pose, float time) const {
    const Gait& gait = *m_gait;
    // The ground covered while a foot is planted: speed 2, length 1 and stance 0.55 give 1.1. The
    // planted foot slides back by this much at an even rate, which cancels the figure's own
    // advance.
    const float stride = gait.speed * m_length * gait.stance;
    const Vector3 ahead = math::Euler(0.0f, gait.heading, 0.0f) * math::kForward;
    for (const bool left : {false, true}) {
        // The right foot lands at the start of the clip, the left one half-way through.
        const float phase = math::Repeat(time / m_length + (left ? 0.5f : 0.0f), 1.0f);
        const float swing = math::InverseLerp(gait.stance, 1.0f, phase);
        const float forward = swing > 0.0f ? Eased(Ease::InOutSine, swing) - 0.5f : 0.5f - phase / gait.stance;
        const float raised = std::sin(math::kPi * swing);
        // The lift leans towards the early swing: about 0.81 of the height at a quarter, all of it
        // half-way, 0.6 at three quarters.
        const Vector3 step = ahead * (forward * stride) + math::kUp * (raised * (1.3f - swing * 0.6f) * gait.height);

        const std::string side = left ? "L" : "R";
        // The solver flips the left foot's goal sideways, so the step is mirrored here to keep
        // both feet on one heading.
        pose.Set("foot" + side, pose["foot" + side] + (left ? MirroredPoint(step) : step));
        const std::string ankle = "Foot" + side + ".rotation";
        // Half-way through the swing this is 45 degrees when heading forward, none when heading
        // sideways, and the opposite tilt when going backward.
        pose.Set(ankle, pose[ankle] + math::kRight * (raised * (1.0f - swing) * 2.0f * kToeOffDegrees * ahead.z));
    }
    // Peaks twice a cycle, in the middle of each foot's stance, where the hips sink by the full
    // bounce.
    const float lowest = std::cos(4.0f * math::kPi * (time / m_length - gait.stance * 0.5f));
    pose.Set("hips", pose["hips"] + math::kDown * (gait.bounce * lowest));
}

}  // namespace bake
