#include "bake/clips/figure_solver.h"

namespace bake {
namespace {

constexpr float kLongestLimb = 0.995f;      // a fully straight limb has no side to bend to
constexpr float kSecondHandBehind = 0.15f;  // along the hilt

// An elbow points down and out while the arm reaches this way, and turns with the arm from there.
constexpr Vector3 kEasyReach{0.5f, -0.2f, 0.8f};
constexpr Vector3 kEasyElbow{0.35f, -1.0f, -0.35f};

struct Side {
    std::string suffix;
    float sign;

    Vector3 Point(const Vector3& point) const { return {point.x * sign, point.y, point.z}; }
    Quaternion Heading(float yaw, float pitch, float roll) const {
        return math::Euler(-pitch, yaw * sign, roll * sign);
    }
};

/// Works in the space of the root bone, where the rig's own distances hold whatever the figure's scale.
class Solver {
public:
    Solver(const Rig& rig, const Pose& pose) : m_rig(rig), m_pose(pose), m_bones(rig.bones) {}

    std::vector<gltf::Bone> Solve() {
        const Side sides[] = {{"R", 1.0f}, {"L", -1.0f}};
        gltf::Bone& hips = m_bones[Index("Hips")];
        const Vector3 feet[] = {FootGoal(sides[0]), FootGoal(sides[1])};

        ApplyPlainControls();
        hips.position += m_pose["hips"];
        for (int i = 0; i < 2; ++i) hips.position.y -= OutOfReach(sides[i], feet[i]);
        for (int i = 0; i < 2; ++i) PlaceLeg(sides[i], feet[i]);
        for (const Side& side : sides) PlaceArm(side);
        Level("Head");

        hips.rotation = math::Euler(m_pose["tumble"]) * hips.rotation;
        hips.position.y += m_pose["lift"].x;
        hips.position.y += DepthInFloor();

        gltf::Bone& root = m_bones[Index("Root")];
        root.rotation = root.rotation * math::Euler(0.0f, m_pose["spin"].x, 0.0f);
        root.position += Vector3(m_pose["travel"].y, 0.0f, m_pose["travel"].x);
        return std::move(m_bones);
    }

private:
    int Index(const std::string& name) const {
        const int index = m_rig.Find(name);
        if (index < 0) throw std::runtime_error(fmt::format("the rig has no bone '{}'", name));
        return index;
    }

    Quaternion RotationOf(int index) const {
        const gltf::Bone& bone = m_bones[index];
        return bone.parent < 0 ? math::kIdentity : RotationOf(bone.parent) * bone.rotation;
    }

    Vector3 PositionOf(int index) const {
        const gltf::Bone& bone = m_bones[index];
        return bone.parent < 0 ? math::kZero : PositionOf(bone.parent) + RotationOf(bone.parent) * bone.position;
    }

    void SetRotation(int index, const Quaternion& rotation) {
        m_bones[index].rotation = glm::inverse(RotationOf(m_bones[index].parent)) * rotation;
    }

    /// Makes the bone's angles count from the figure rather than from its parent.
    void Level(const std::string& name) { SetRotation(Index(name), math::Euler(m_pose[name + ".rotation"])); }

    float LimbLength(int end) const {
        return glm::length(m_bones[end].position) + glm::length(m_bones[m_bones[end].parent].position);
    }

    void ApplyPlainControls() {
        for (gltf::Bone& bone : m_bones) {
            bone.position += m_pose[bone.name + ".position"];
            bone.rotation = bone.rotation * math::Euler(m_pose[bone.name + ".rotation"]);
            bone.scale *= m_pose[bone.name + ".scale"];
        }
    }

    /// Asked at rest. A tilted foot rises, so that its heel or toes stay on the floor.
    Vector3 FootGoal(const Side& side) const {
        const int foot = Index("Foot" + side.suffix);
        const float tilt = std::sin(m_pose["Foot" + side.suffix + ".rotation"].x * math::kDegToRad);
        const float rise = std::abs(tilt) * m_rig.flesh[foot].radius;
        return PositionOf(foot) + side.Point(m_pose["foot" + side.suffix]) + math::kUp * rise;
    }

    /// How far the hips must sink for the leg to reach its goal.
    float OutOfReach(const Side& side, const Vector3& goal) const {
        const float length = LimbLength(Index("Foot" + side.suffix)) * kLongestLimb;
        const Vector3 offset = PositionOf(Index("Thigh" + side.suffix)) - goal;
        return std::max(0.0f,
                        offset.y - std::sqrt(std::max(0.0f, length * length - math::SqrLength(math::Flat(offset)))));
    }

    void PlaceLeg(const Side& side, const Vector3& goal) {
        const int foot = Index("Foot" + side.suffix);
        const Quaternion hips = RotationOf(Index("Hips"));
        const Vector3 along = glm::inverse(hips) * (goal - PositionOf(Index("Thigh" + side.suffix)));
        Reach(foot, goal, hips * math::FromToRotation(math::kDown, along) * side.Point({0.15f, 0.0f, 1.0f}), 1.0f);
        Level("Foot" + side.suffix);
    }

    void PlaceArm(const Side& side) {
        const int hand = Index("Hand" + side.suffix);
        const Vector3 shoulder = PositionOf(Index("Arm" + side.suffix));
        const Vector3 arm = m_pose["arm" + side.suffix], aim = m_pose["aim" + side.suffix];
        Vector3 goal = shoulder + side.Heading(arm.x, arm.y, 0.0f) * math::kForward * (arm.z * LimbLength(hand));
        const int weapon = Index("Weapon" + side.suffix);
        if (side.sign < 0.0f) {
            const int held = Index("WeaponR");
            const Vector3 hilt = PositionOf(held) + RotationOf(held) * math::kBack * kSecondHandBehind;
            const Vector3 wrist = hilt - math::Normalized(hilt - shoulder) * glm::length(m_bones[weapon].position);
            goal = math::Lerp(goal, wrist, m_pose["grip"].x);
        }
        const Quaternion chest = RotationOf(Index("Chest"));
        const Quaternion swing = math::FromToRotation(side.Point(kEasyReach), glm::inverse(chest) * (goal - shoulder));
        Reach(hand, goal, chest * swing * side.Point(kEasyElbow), -1.0f);
        SetRotation(weapon, side.Heading(aim.x, aim.y, aim.z));
    }

    /// Bends the two bones above `end`, which hang straight down at rest, with their joint towards `pole`.
    /// `facing` is 1 when that joint is on the front of the limb, as a knee is, and -1 when it is on the back.
    void Reach(int end, const Vector3& goal, const Vector3& pole, float facing) {
        const int lower = m_bones[end].parent, upper = m_bones[lower].parent;
        const float a = glm::length(m_bones[lower].position), b = glm::length(m_bones[end].position);
        const Vector3 offset = goal - PositionOf(upper);
        const Vector3 along = math::Normalized(offset);
        const float distance = std::clamp(glm::length(offset), std::abs(a - b) + 0.02f, (a + b) * kLongestLimb);
        const float middle = (a * a - b * b + distance * distance) / (2.0f * distance);
        const Vector3 aside = math::Normalized(pole - along * glm::dot(pole, along));
        const Vector3 joint = along * middle + aside * std::sqrt(std::max(0.0f, a * a - middle * middle));

        const Vector3 hinge = glm::cross(aside, along) * facing;
        const auto pointing = [&](const Vector3& down) { return math::LookRotation(glm::cross(down, hinge), -down); };
        SetRotation(upper, pointing(joint));
        SetRotation(lower, pointing(along * distance - joint));
    }

    float DepthInFloor() const {
        float depth = 0.0f;
        for (int i = 0; i < static_cast<int>(m_bones.size()); ++i) {
            if (m_rig.flesh[i].radius > 0.0f) depth = std::max(depth, m_rig.flesh[i].radius - PositionOf(i).y);
        }
        return depth;
    }

    const Rig& m_rig;
    const Pose& m_pose;
    std::vector<gltf::Bone> m_bones;
};

}  // namespace

std::vector<gltf::Bone> SolveFigure(const Rig& rig, const Pose& pose) {
    return Solver(rig, pose).Solve();
}

}  // namespace bake
