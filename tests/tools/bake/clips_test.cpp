/*
 * Bakes small clip recipes, loads the results and works out where bones end up on a baked model.
 * `PointOf` does that without the game's animator: it applies the clip's tracks to the model's
 * rest pose and multiplies the bone matrices. Most tests compare such points with positions known
 * beforehand, while the last two look at tracks and error messages.
 */
#include "platform/core/files.h"
#include "platform/gltf/conventions.h"
#include "platform/gltf/gltf.h"
#include "support/game_test.h"

namespace {

using Property = AnimationClip::Property;
using testing::HasSubstr;

// Goes through the engine's own `Keyed` curve, so values between keys are found as that curve
// finds them. A track with a single number, such as alpha, has it in `x`.
Vector4 ValueAt(const AnimationClip::Track& track, float time) {
    Keyed<Vector4> curve;
    for (size_t i = 0; i < track.times.size(); ++i) curve.keys.push_back({track.times[i], track.values[i]});
    return curve.Evaluate(time);
}

class ClipsTest : public GameTest {
protected:
    void AddFigureClips(const std::string& clips) {
        // Three lines come before the clips, so the first clip is on the fourth, where the test of
        // mistakes expects its errors.
        AddContent("clips/test.yaml", "rig: rigs/humanoid\ninclude: poses/figure\nclips:\n" + clips);
    }

    /// A point in a bone's space, as the baked clip places it on the baked model.
    static Vector3 PointOf(std::string_view clip, float time, std::string_view boneName, const Vector3& point = {},
                           std::string_view model = "heroes/apro/Skin_0") {
        auto bones = gltf::ReadModel(files::Read(content::Require(Mesh::kKind, model).path), model).bones;
        // The result is used without a check for the end, so each name must be a bone of the
        // model.
        const auto named = [&](std::string_view name) { return std::ranges::find(bones, name, &gltf::Bone::name); };
        for (const AnimationClip::Track& track : content::Load<AnimationClip>(clip)->tracks) {
            gltf::Bone& bone = *named(track.target);
            const Vector4 value = ValueAt(track, time);
            // Tracks hold changes from the rest pose: a position is added to the bone's own, and a
            // rotation is applied after it in the bone's space.
            if (track.property == Property::Position) bone.position += Vector3(value);
            // Blending the four numbers between two keys leaves a quaternion shorter than 1, which
            // would also scale the bones below.
            if (track.property == Property::Rotation) bone.rotation *= glm::normalize(gltf::FromXyzw(value));
        }
        // The 1 in `w` lets the matrix move the point as well as turn it.
        return gltf::ModelMatrices(bones)[named(boneName) - bones.begin()] * Vector4(point, 1.0f);
    }
};

TEST_F(ClipsTest, HandsAndWeaponsGoWhereTheyAreAimedHoweverTheBodyTurns) {
    AddFigureClips(R"(
  right: {1: {Chest: [30, 40, 0], armR: [90, 0, 0.5], aimR: [0, 90], footR: [0, 0.3, 0.2]}}
  left: {extends: right, mirror: true}
  both: {1: {armR: [-20, -20, 0.8], aimR: [0, 45], grip: 1}})");
    // The chest is turned by 30 and 40, yet the hand is straight out to the side of the shoulder:
    // the arm's angles do not follow the chest.
    EXPECT_VECTOR_NEAR(PointOf("right", 1, "HandR") - PointOf("right", 1, "ArmR"), Vector3(0.26f, 0, 0), 0.01);
    // The difference of two points in the weapon's space gives the direction it faces, without its
    // position.
    EXPECT_VECTOR_NEAR(PointOf("right", 1, "WeaponR", math::kForward) - PointOf("right", 1, "WeaponR"), math::kUp,
                       0.01);
    EXPECT_GT(PointOf("right", 1, "ShinR").z, 0.2f) << "a knee bends forward";
    for (const std::string bone : {"Hand", "Forearm", "Shin", "Foot"}) {
        // Mirroring swaps the sides and changes the sign of x only.
        EXPECT_VECTOR_NEAR(PointOf("left", 1, bone + "L"), PointOf("right", 1, bone + "R") * Vector3(-1, 1, 1), 0.01);
    }
    // With the grip closed, the left hand's weapon bone sits 0.15 behind the right one, along the
    // weapon.
    EXPECT_VECTOR_NEAR(PointOf("both", 1, "WeaponL"), PointOf("both", 1, "WeaponR", {0, 0, -0.15f}), 0.05);
}

TEST_F(ClipsTest, FeetStayOnTheFloorAndTheFallenLieOnIt) {
    AddFigureClips("  down: {0: stand, 1: crouch, 2: lunge, 3: lie_back}");
    // The times halfway between poses are included, since a foot could be right at both keys and
    // still lift or sink on the way.
    for (const float time : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) EXPECT_NEAR(PointOf("down", time, "FootR").y, 0.1f, 0.01f);
    EXPECT_NEAR(PointOf("down", 3, "Head").y, 0.2f, 0.05f);
    // A figure of twice the size crouches twice as deep.
    EXPECT_NEAR(PointOf("down", 1, "FootR", {}, "monsters/ZombieKing").y, 0.205f, 0.02f);
}

TEST_F(ClipsTest, TheHeroesFeetDoNotSlideAtRunningSpeed) {
    for (const auto& [clip, model] : {std::pair("heroes/apro/run", "heroes/apro/Skin_0"),
                                      std::pair("heroes/aisha/run", "heroes/aisha/AishaSkin_0")}) {
        // In 0.1 s the planted foot goes back 0.58 under the body, or 5.8 a second, so it stands
        // still on the ground when the figure moves forward at that speed.
        const Vector3 step = PointOf(clip, 0.12f, "FootR", {}, model) - PointOf(clip, 0.02f, "FootR", {}, model);
        EXPECT_VECTOR_NEAR(step, Vector3(0, 0, -0.58f), 0.02) << clip;
    }
}

TEST_F(ClipsTest, LaterPosesKeepTravelAndWholeTurns) {
    AddFigureClips("  whirl: {0: ready, 1: {travel: 2, spin: 360}, 2: ready}");
    // Halfway to the second key the figure has travelled 1 and turned by 180 degrees, so the point
    // 1 ahead of it is back at the origin. Had the whole turn been dropped as no turn, it would be
    // at 2.
    EXPECT_VECTOR_NEAR(PointOf("whirl", 0.5f, "Root", math::kForward), math::kZero, 0.01);
    // The last pose names neither travel nor spin, and the figure stays at 2, facing forward,
    // which puts the point at 3.
    EXPECT_VECTOR_NEAR(PointOf("whirl", 1.5f, "Root", math::kForward), Vector3(0, 0, 3), 0.01);
}

TEST_F(ClipsTest, PlainObjectsAreEasedAndHeld) {
    AddContent("clips/test.yaml", R"(
clips:
  banner: {pace: 2, 0: {alpha: 0}, 2: {alpha: 1, Title.position: [100, 0, 0], ease: InQuad}, 6: {}})");
    const Asset<AnimationClip> clip = content::Load<AnimationClip>("banner");
    // A pace of 2 plays the keys twice as fast, so the last one, at 6, comes at 3 s.
    EXPECT_EQ(clip->length, 3.0f);
    ASSERT_EQ(clip->tracks.size(), 2u);
    EXPECT_EQ(clip->tracks[0].target, ".");
    EXPECT_EQ(clip->tracks[0].property, Property::Alpha);
    // The key at 2 comes at 1 s, so 0.5 s is halfway, and InQuad makes 0.5 into 0.25.
    EXPECT_NEAR(ValueAt(clip->tracks[0], 0.5f).x, 0.25f, 0.01f);
    EXPECT_EQ(clip->tracks[1].target, "Title");
    // The empty key at 6 changes nothing but the length: the title stays where it was.
    EXPECT_NEAR(ValueAt(clip->tracks[1], 2.0f).x, 100.0f, 0.01f);
}

TEST_F(ClipsTest, MistakesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1: redy}", "no pose 'redy'"},
        {"{1: {Chst: [1, 0, 0]}}", "no bone 'Chst'"},
        {"{1: {armR: [0, 0, 45]}}", "reach"},
        {"{1: {footR: 1}}", "[out, up, forward]"},
        {"{1: ready, lop: 2}", "neither a time"},
        {"{1: ready, loop: 1}", "after its last key"},
        {"{0: ready}", "after 0 s"},
        {"{extends: bad}", "extends itself"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(ErrorOf([&] { AddFigureClips(std::string("  bad: ") + mistake.first); }),
                    testing::AllOf(HasSubstr("clips/test.yaml:4"), HasSubstr(mistake.second)));
    }
}

}  // namespace
