/*
 * Pins down the edge cases of the small helpers for chance, angles, sizes and text. Most checks
 * are plain input and output. Those that draw at random use enough draws to make a chance failure
 * very unlikely, and the last test follows the game state event across a restart.
 */
#include "foundation/common/utility.h"

#include "foundation/common/common_define.h"
#include "foundation/common/zl_string.h"
#include "support/game_test.h"

using UtilityTest = GameTest;

TEST_F(UtilityTest, ProbabilityFollowsTheWeights) {
    std::array<int, 3> drawn{};
    for (int i = 0; i < 10000; ++i) ++drawn.at(Utility::Probability({90, 0, 10}));
    // The spread of such a count is about 30, so 150 allows for five times that.
    EXPECT_NEAR(drawn[0], 9000, 150);
    EXPECT_EQ(drawn[1], 0);
    EXPECT_EQ(Utility::Probability({0.0f, 0.0f}), 1.0f);
    // Weights that are all zero still give an answer, but an empty list has no index to give and
    // yields -1.
    EXPECT_EQ(Utility::Probability(std::vector<int>()), -1);
}

TEST_F(UtilityTest, ShufflesDependOnlyOnTheSeedAndCanBringAnyElementFirst) {
    const std::vector<int> sorted{0, 1, 2, 3, 4};
    std::vector<int> a = sorted;
    std::vector<int> b = sorted;
    EXPECT_EQ(Utility::ShuffleArray(a, 7), Utility::ShuffleArray(b, 7));
    EXPECT_THAT(a, testing::UnorderedElementsAreArray(sorted));

    std::set<int> firsts;
    // The chance that one of five elements is not first in 200 fair shuffles is about 2 in 10^19.
    for (int i = 0; i < 200; ++i) firsts.insert(Utility::ShuffleQueue(sorted).front());
    EXPECT_EQ(firsts.size(), sorted.size());
}

TEST_F(UtilityTest, DirectionsAndScatteredPoints) {
    const Ref<SceneObject> turned = Build("rotation: [0, 60, 0]");
    // The object's own turn is added: 60 + 30 = 90 degrees, which is right.
    EXPECT_VECTOR_NEAR(Utility::DirFromAngle(turned->transform(), 30), math::kRight, 1e-4);
    // Here 90 degrees means back, so the two helpers do not measure angles alike.
    EXPECT_VECTOR_NEAR(Utility::GetVectorFromAngle(90), math::kBack, 1e-4);
    EXPECT_NEAR(Utility::GetVectorFromAngleFloat(math::kDown), 270, 1e-3);
    EXPECT_EQ(Utility::AngleToDirection({-0.8f, 0, -0.8f}), math::kBack);
    // Parts of 0.7 are too small to count as a direction, while 0.8 is enough.
    EXPECT_EQ(Utility::AngleToDirection({0.7f, 0, 0.7f}), math::kZero);
    for (const Vector3& point : Utility::GetRandomPosition(50, {5, 2, 5}, {4, 4, 2})) {
        // The middle 5, 2, 5 and the size 4, 4, 2 give x from 3 to 7 and z from 4 to 6. The height
        // comes out as 0, not 2.
        EXPECT_TRUE((Bounds{{3, 0, 4}, {7, 0, 6}}).Contains(point));
    }
}

TEST(Utility, PowersOfTwoUseTheWholePart) {
    // The exponent loses its fraction, so 3.5 gives 2^3 = 8. It is also held between 0 and 31: -2
    // gives 1 and 40 gives 2^31.
    const std::pair<float, float> cases[] = {{-2, 1}, {0.5f, 1}, {3.5f, 8}, {11, 2048}, {40, 2147483648.0f}};
    for (const auto& [value, power] : cases) EXPECT_EQ(Utility::mathfPow2(value), power) << value;
}

TEST(Utility, SizesAsText) {
    EXPECT_EQ(Utility::getSize(1024, 2), "1024Byte");
    // A unit changes above 1024, not at it: 1024 is still in bytes and 1025 is the first in KB.
    EXPECT_EQ(Utility::getSize(1025, 1), "1.0KB");
    EXPECT_EQ(Utility::getSize(1024 * 1024, 1), "1024.0KB");
    EXPECT_EQ(Utility::getSize(1536 * 1024, 3), "1.500MB");
    // Widened before the shift, as 2560 << 20 does not fit in an int. The result is 2.5 GB and
    // shows as 2.
    EXPECT_EQ(Utility::getSize(int64_t{2560} << 20, 0), "2GB");
}

TEST(ZLString, CountsCharactersNotBytes) {
    EXPECT_EQ(ZLString::TextLength("<color=#fff>墓の灯</color>"), 3);
    // A lone > is left out of the count even though it closes no tag.
    EXPECT_EQ(ZLString::TextLength("a>b"), 2);
    EXPECT_EQ(ZLString::TextLine("あいうえおかきくけこさしすせそたち"), "あいうえおかきくけこさしすせそたち");
    // Seventeen characters stay on one line; the eighteenth brings a break after the fifteenth.
    EXPECT_EQ(ZLString::TextLine("あいうえおかきくけこさしすせそたちつ"), "あいうえおかきくけこさしすせそ\nたちつ");
}

TEST(ZLString, GroupsThousands) {
    // The sign takes no part in the grouping, so -123 gets no comma.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {-123, "-123"}, {1000, "1,000"}, {-1234567, "-1,234,567"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ZLString::Comma(number), text);
}

TEST_F(UtilityTest, TheGameStateIsRaisedEveryTimeAndStartsAfreshWithTheGame) {
    using enum CommonDefine::GameSate;
    int raised = 0;
    CommonDefine::eventGameState.Subscribe(Unowned([&](CommonDefine::GameSate state) { raised += state == Town; }));
    CommonDefine::ChageState(Town);
    // Setting the same state again still raises the event.
    CommonDefine::ChageState(Town);
    EXPECT_EQ(raised, 2);

    Restart();
    EXPECT_EQ(CommonDefine::curState, None);
    CommonDefine::ChageState(Town);
    // The restart dropped the subscriber, so this change is not counted.
    EXPECT_EQ(raised, 2);
}
