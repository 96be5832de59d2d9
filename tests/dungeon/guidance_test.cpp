#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/use_cue.h"
#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/dungeon_piece_test.h"
#include "dungeon/screen/way_aim.h"
#include "platform/indicator/indicator.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"

namespace {

class Guidance : public DungeonPieceTest {
protected:
    /// A fence from wall to wall across the arena at z = 2.
    static Ref<SceneObject> Fence(float width = 18.0f, float z = 2.0f) {
        const Ref<SceneObject> fence = scene::Create("Fence");
        fence->transform()->position({0.0f, 0.0f, z});
        const Ref<NavObstacle> obstacle = fence->AddComponent<NavObstacle>();
        obstacle->center({0.0f, 1.0f, 0.0f});
        obstacle->size({width, 2.0f, 0.4f});
        Step(2);
        return fence;
    }

    static int Told(const std::string& key) {
        int lines = 0;
        for (const Ref<Text>& text : BattleSystemMessage::Instance()->GetComponentsInChildren<Text>()) {
            lines += text->object()->activeInHierarchy() && text->text() == Localized(key);
        }
        return lines;
    }
};

TEST_F(Guidance, APuzzlesHintComesToAPlayerWhoLingersWhileItsWayIsShutAndNotOnceItOpens) {
    EnterCalm();
    apro()->AishaDistanceInfinity();
    const Ref<SceneObject> fence = Fence();
    Build("{name: Hint, components: {WayHint: {hintKey: UI_HINT_PLATE, from: [0, 0, -3], to: [0, 0, 5]}}}");
    Step();
    InGameManager::Instance()->eventGenerator();
    Warp({0.0f, 0.0f, -1.0f});

    // Not while a battle holds him, nor from afar.
    Fight();
    StepSeconds(8.0f);
    EXPECT_EQ(Told("UI_HINT_PLATE"), 0);
    Fight(false);
    Warp({0.0f, 0.0f, -8.5f});
    StepSeconds(3.0f);
    Warp({6.0f, 0.0f, -8.5f});
    StepSeconds(5.0f);
    EXPECT_EQ(Told("UI_HINT_PLATE"), 0);

    Warp({0.0f, 0.0f, -1.0f});
    EXPECT_TRUE(StepUntil([] { return Told("UI_HINT_PLATE") == 1; }, 7.0f));

    // Once the way is open she is silent, however long he stays.
    fence->SetActive(false);
    StepSeconds(30.0f);
    EXPECT_EQ(Told("UI_HINT_PLATE"), 0);
}

TEST_F(Guidance, TheArrowKeepsToOneWayRoundAFenceUntilAnotherIsClearlyShorter) {
    EnterCalm();
    const Ref<SceneObject> fence = scene::Create("Fence");
    fence->transform()->position({0.0f, 0.0f, 3.0f});
    const Ref<NavObstacle> obstacle = fence->AddComponent<NavObstacle>();
    obstacle->center({0.0f, 1.0f, 0.0f});
    obstacle->size({8.0f, 2.0f, 0.4f});
    Step(2);
    const Vector3 goal{0.0f, 0.0f, 7.0f};

    // Straight at the fence's middle the two ways round are as long as each other: a hair to either side picks one,
    // and the steps that cross the middle keep it.
    WayAim aim;
    const Vector3 first = aim.Next({0.3f, 0.0f, 0.0f}, goal);
    EXPECT_GT(first.x, 3.0f);
    for (const float x : {0.1f, -0.1f, -0.4f, -0.8f}) {
        SCOPED_TRACE(x);
        EXPECT_VECTOR_NEAR(aim.Next({x, 0.0f, 0.0f}, goal), first, 0.01f);
    }
    // Far to the other side, the other way is the one to walk.
    EXPECT_LT(aim.Next({-3.5f, 0.0f, 0.5f}, goal).x, -3.0f);

    // A fresh aim, as a fighter coming from the other side, takes its own shorter way at once.
    WayAim other;
    EXPECT_LT(other.Next({-0.3f, 0.0f, 0.0f}, goal).x, -3.0f);
    // With the fence gone the arrow points at the goal.
    fence->SetActive(false);
    Step(2);
    EXPECT_VECTOR_NEAR(aim.Next({-0.3f, 0.0f, 0.0f}, goal), goal, 0.01f);
}

// A newcomer's short drags stop him a little past or short of the stone's ring.
TEST_F(Guidance, StoppingNearTheStonesRingDrawsTheFighterOnToItAndOffersTheKick) {
    const Ref<SceneObject> stone = Place("objects/push_stone");
    const Vector3 spot = stone->transform()->position() + Vector3(0.0f, 0.0f, -1.7f);
    const auto walkAndStop = [](const Vector3& from) {
        Warp(from);
        Step(2);
        input::Press({540, 600});
        Step();
        input::Move({540, 640});
        Step(2);
        Warp(from);  // the stop, wherever the stick had carried him
        input::Release();
        StepSeconds(0.5f);
    };
    const auto offered = [] { return hud()->transform()->Find("**/BtnEvent")->object()->activeInHierarchy(); };

    walkAndStop(spot + Vector3(-3.0f, 0.0f, -1.5f));
    EXPECT_GT(glm::length(math::Flat(apro()->_position() - spot)), 3.0f) << "too far to mean the stone";
    EXPECT_FALSE(offered());

    for (const Vector3& off : {Vector3(0.0f, 0.0f, -1.9f), Vector3(1.6f, 0.0f, 0.6f)}) {
        SCOPED_TRACE(off.x);
        walkAndStop(spot + off);
        EXPECT_LT(glm::length(math::Flat(apro()->_position() - spot)), 0.3f);
        EXPECT_TRUE(offered());
    }
}

// The key alone does not say what it does: before the tap the button names the deed and a marker stands over the
// stone, and the companion says once what the key is for; after it the marker follows the stone as it slides.
TEST_F(Guidance, TheKeyButtonSaysWhatItWillUseAndTheMarkerFollowsWhatItUsed) {
    const Ref<SceneObject> stone = Place("objects/push_stone");
    const Ref<Transform> rock = stone->transform()->Find("Stone");
    const Ref<SceneObject> marker = hud()->transform()->Find("**/UseCue/Thing")->object();
    const auto over = [&] {
        const Vector3 at = indicator::ScreenPosition(Camera::Main(), rock->position());
        return std::abs(marker->transform()->position().x - at.x) < 40.0f && marker->transform()->position().y > at.y;
    };
    EXPECT_FALSE(marker->activeInHierarchy());

    const Ref<SceneObject> button = hud()->transform()->Find("**/BtnEvent")->object();
    Warp(stone->transform()->position() + Vector3(-4.0f, 0.0f, -4.0f));
    Step(2);
    Warp(stone->transform()->position() + Vector3(0.0f, 0.0f, -1.7f));
    StepSeconds(0.3f);
    ASSERT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(button->transform()->Find("Deed")->GetComponent<Text>()->text(), Localized("UI_USE_KICK"));
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_TRUE(over());
    EXPECT_EQ(Told("UI_USE_HINT"), 0) << "a moment for the player to see it first";
    StepSeconds(UseCue::kFirstHintSeconds);
    EXPECT_EQ(Told("UI_USE_HINT"), 1);

    // The word under the key takes no touch: a drag begun on it walks him.
    const Vector2 word = playtest::ScreenPoint(button->transform()->Find("Deed")->object());
    input::Press(word);
    Step();
    input::Move(word + Vector2(0.0f, 80.0f));
    Step(3);
    EXPECT_EQ(apro()->curState(), AproPlayer::PlayerState::MOVE);
    input::Release();
    Warp(stone->transform()->position() + Vector3(0.0f, 0.0f, -1.7f));
    StepSeconds(0.3f);
    ASSERT_TRUE(button->activeInHierarchy());

    const Vector3 before = rock->position();
    input::Press(playtest::ScreenPoint(button));
    Step();
    input::Release();
    StepSeconds(1.1f);
    EXPECT_GT(glm::distance(rock->position(), before), 1.5f) << "the kick slid it";
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_TRUE(over()) << "the marker went with it";
    StepSeconds(UseCue::kUsedSeconds);
    EXPECT_FALSE(marker->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy());
}

}  // namespace
