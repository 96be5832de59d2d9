/*
 * Turns pose nodes into maps from control name to vector, and blends or mirrors such maps. Read
 * calls itself for names, lists and nested poses, then hands a map's own entries to SetControl,
 * which keeps a figure's controls and passes other names to SetTarget as properties of bones. A
 * Pose stores just what was set and answers with a rest value for the remainder, so poses with
 * different controls can still be blended.
 */
#include "bake/clips/pose.h"

#include "platform/core/codec.h"

namespace bake {
namespace {

// Yaw, pitch and reach, the last as a share of the arm's length. Its reach also completes an arm
// written with two numbers.
constexpr Vector3 kHangingArm{60.0f, -78.0f, 0.97f};

/// A control of a figure. One with `both` exists for each side, as nameR and nameL.
struct Control {
    std::string_view name;
    std::string_view both;
    size_t fewest;
    size_t most;
    std::string_view form;
};

constexpr Control kControls[] = {
    {"arm", "arms", 2, 3, "[yaw, pitch, reach]"},
    {"aim", "aims", 2, 3, "[yaw, pitch, roll]"},
    {"foot", "feet", 3, 3, "[out, up, forward]"},
    {"hips", "", 3, 3, "[right, up, forward]"},
    {"tumble", "", 3, 3, "[x, y, z] in degrees"},
    {"grip", "", 1, 1, "as one number"},
    {"lift", "", 1, 1, "as one number"},
    {"spin", "", 1, 1, "as one number"},
    {"travel", "", 1, 2, "as one number, or [forward, right]"},
};

Vector3 RestValue(std::string_view control) {
    // A scale multiplies the bone's own, so zero as its rest value would collapse each bone that a
    // pose leaves out.
    if (control.ends_with(".scale") || control.ends_with(".alpha")) return math::kOne;
    return control == "armR" || control == "armL" ? kHangingArm : math::kZero;
}

bool IsProperty(std::string_view name) {
    return name == "position" || name == "rotation" || name == "scale" || name == "alpha";
}

Vector3 ReadNumbers(const Control& control, const Node& node) {
    const std::span<const Node> numbers = OneOrMany(node);
    if (numbers.size() < control.fewest || numbers.size() > control.most) {
        node.Fail(fmt::format("'{}' is written {}", control.name, control.form));
    }
    // Numbers left out keep these defaults: an arm of [20, -10] becomes (20, -10, 0.97), and a
    // travel of 2 becomes (2, 0, 0).
    Vector3 value(0.0f, 0.0f, control.name == "arm" ? kHangingArm.z : 0.0f);
    for (size_t i = 0; i < numbers.size(); ++i) value[i] = numbers[i].As<float>();
    if (control.name == "arm" && (value.z <= 0.0f || value.z > 1.0f))
        node.Fail("an arm's reach is above 0 and at most 1");
    return value;
}

// Needs a name that is not empty. Any last letter but R turns into R, so check for a side first.
std::string OtherSide(std::string name) {
    name.back() = name.back() == 'R' ? 'L' : 'R';
    return name;
}

}  // namespace

Vector3 Pose::operator[](const std::string& control) const {
    const auto found = m_values.find(control);
    return found == m_values.end() ? RestValue(control) : found->second;
}

Pose Pose::Blend(const Pose& from, const Pose& to, float factor) {
    Pose blend;
    for (const Pose* pose : {&from, &to}) {
        // Visits the controls of both poses; one that a pose lacks blends with its rest value. A
        // Chest.scale of 2 in `to` alone gives 1.5 at factor 0.5.
        for (const auto& [control, _] : pose->m_values)
            blend.Set(control, from[control] + (to[control] - from[control]) * factor);
    }
    return blend;
}

Pose PoseReader::Read(const Node& node, Pose pose, int depth) const {
    if (depth > kMaxNesting) node.Fail("the pose is made of itself");
    if (node.IsScalar()) {
        if (node.text() == "rest") return {};
        const Node* named = m_library.Find("poses", node.text());
        if (!named) node.Fail(fmt::format("there is no pose '{}'", node.text()));
        return Read(*named, {}, depth + 1);
    }
    if (node.IsList()) {
        pose = {};
        for (const Node& item : node.items()) {
            // Each layer is read from rest and then laid over the earlier ones, so the last to set
            // a control wins, and a "rest" in the list resets nothing.
            const Pose layer = Read(item, {}, depth + 1);
            for (const auto& [control, value] : layer.values()) pose.Set(control, value);
        }
        return pose;
    }
    if (node["pose"]) pose = Read(node["pose"], {}, depth + 1);
    // Mirrors what the map builds on, before its own entries are applied, so those keep the sides
    // they are written with.
    if (node.Get("mirror", false)) pose = Mirrored(pose);
    for (const auto& [name, value] : node.entries()) {
        if (name != "pose" && name != "mirror" && name != "ease") SetControl(pose, name, value);
    }
    return pose;
}

Pose PoseReader::Mirrored(const Pose& pose) const {
    Pose mirrored;
    for (auto [control, value] : pose.values()) {
        const size_t dot = control.rfind('.');
        std::string target = control.substr(0, dot);
        const std::string property = dot == std::string::npos ? "" : control.substr(dot);
        const bool sided = target.ends_with('R') || target.ends_with('L');
        // A control without a property, such as armR, swaps by its last letter alone. A bone swaps
        // only if the rig has it as a pair, since a name may end in R or L by chance.
        if (sided && (property.empty() || IsLeft(target) || IsLeft(OtherSide(target)))) target = OtherSide(target);

        // Arms, aims and feet are stored relative to their side, so swapping names is enough. Spin
        // holds its angle in x and travel its sideways part in y, hence the different helpers.
        if (property == ".position" || control == "hips" || control == "spin") value = MirroredPoint(value);
        if (property == ".rotation" || control == "tumble" || control == "travel") value = MirroredAngles(value);
        mirrored.Set(target + property, value);
    }
    return mirrored;
}

void PoseReader::SetControl(Pose& pose, const std::string& name, const Node& value) const {
    // Without a rig the list is empty, and each name is taken as a target.
    for (const Control& control : m_rig ? std::span(kControls) : std::span<const Control>()) {
        const std::string base(control.name);
        if (name == control.both) {
            for (const char* side : {"R", "L"}) pose.Set(base + side, ReadNumbers(control, value));
            return;
        }
        if (control.both.empty() ? name == base : name == base + "R" || name == base + "L") {
            return pose.Set(name, ReadNumbers(control, value));
        }
    }
    SetTarget(pose, name, value);
}

void PoseReader::SetTarget(Pose& pose, const std::string& name, const Node& node) const {
    std::string target = name, property = "rotation";
    if (IsProperty(name)) {
        target = ".";
        property = name;
    } else if (const size_t dot = name.rfind('.'); dot != std::string::npos) {
        target = name.substr(0, dot);
        property = name.substr(dot + 1);
        if (!IsProperty(property)) node.Fail(fmt::format("'{}' is not position, rotation, scale or alpha", property));
    }
    if (node.IsScalar() && (property == "position" || property == "rotation")) node.Fail("expected [x, y, z]");
    const auto value = node.As<Vector3>();

    const auto set = [&](const std::string& bone) {
        Vector3 own = value;
        if (IsLeft(bone) && property == "position") own = MirroredPoint(value);
        if (IsLeft(bone) && property == "rotation") own = MirroredAngles(value);
        pose.Set(bone + "." + property, own);
    };
    // With a rig, one entry sets the bones found for both sides, and `set` mirrors the left one's
    // position or rotation.
    if (!m_rig || target == ".") return set(target);
    for (const bool left : {false, true}) set(m_rig->bones[m_rig->Require(target, left, node)].name);
}

bool PoseReader::IsLeft(const std::string& target) const {
    return m_rig && target.ends_with('L') && m_rig->IsPair(target.substr(0, target.size() - 1));
}

}  // namespace bake
