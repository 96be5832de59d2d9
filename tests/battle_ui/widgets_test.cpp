/*
 * Exercises small interface pieces one at a time: coins, texts, toasts, clip events, a bobbing
 * arrow, a drag gesture and a drawn graphic. Make builds a widget from a line of YAML and runs one
 * frame, after which the test drives it and reads its state back. Tests that touch gold or the hud
 * call Enter first; the others need no arena. Where the clock is slowed or stopped, the same test
 * brings it back to 1.
 */
#include "battle_ui/widgets/coin_flight.h"
#include "battle_ui/widgets/small_widgets.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "support/arena_test.h"

namespace {

class Widgets : public ArenaTest {
protected:
    template <class T>
    static Ref<T> Make(std::string_view yaml) {
        const Ref<T> widget = Build(yaml)->GetComponent<T>();
        Step();
        return widget;
    }
};

TEST_F(Widgets, CoinsPayOnceWhenTheyArrive) {
    Enter();
    const auto gold = UserData::User().Gold;
    const Ref<UIDynamicPool> coins = UIDynamicPool::Instance();
    // More than the pool begins with.
    for (int i = 0; i < 12; ++i) coins->ShowCoint(math::kZero, 5);
    Step();
    // The coins are still in the air; gold is paid on arrival, 12 coins of 5 making the 60 checked
    // below.
    EXPECT_EQ(UserData::User().Gold, gold);
    StepSeconds(3.0f);
    EXPECT_EQ(UserData::User().Gold, gold + 60);
    EXPECT_FALSE(coins->GetComponentInChildren<Coin>());
}

TEST_F(Widgets, ATextKeepsItsSpacesUnlessWrappingIsOff) {
    // With wrapping off the space is stored as a no-break space, U+00A0, which offers no place to
    // break the line. text() returns the stored form, not the one that was set.
    for (const auto& [noWrap, stored] : {std::pair{false, "a b"}, {true, "a\u00A0b"}}) {
        const auto text = Make<Text>(
            fmt::format("{{rect: {{size: [99, 99]}}, components: {{UIText: {{m_DisableWordWrap: {}}}}}}}", noWrap));
        text->text("a b");
        EXPECT_EQ(text->text(), stored);
    }
}

TEST_F(Widgets, ASecondToastGetsItsWholeTime) {
    const auto toast =
        Make<UIToastMessage>("{rect: {size: [99, 99]}, components: {Text: {}, UIToastMessage: {text: .}}}");
    // The second toast starts one second after the first. Were the first one's time still running,
    // it would be cut off before its own second is over, since a toast is gone by 1.6 seconds.
    for (const char* message : {"first", "second"}) {
        toast->ShowToast(message, {5, 5, 0});
        StepSeconds(1.0f);
        EXPECT_TRUE(toast->object()->activeSelf());
        EXPECT_EQ(toast->GetComponent<Text>()->text(), message);
    }
    StepSeconds(0.6f);
    EXPECT_FALSE(toast->object()->activeSelf());
    // Starts at height 5 and ends at 7. The second toast began from the given position again, not
    // from where the first had risen to.
    EXPECT_VECTOR_NEAR(toast->transform()->position(), Vector3(5, 7, 0), 0.01);
}

TEST_F(Widgets, ClipEventsReachTheCallbackAndAnUnsetOneIsSkipped) {
    const auto relay = Make<UIAnimationEvent>(R"(
rect: {size: [99, 99]}
components:
  UIAnimationEvent: {}
  ClipPlayer: {clips: {flip: {clip: interface/flip, events: {0.2: OnAniUpdate, end: OnEventEnd}}}})");
    int calls = 0;
    relay->AniPlay(Bind(relay, [&] { ++calls; }));
    StepSeconds(2.0f);
    // The clip fires two events, one at 0.2 and one at its end, but a single callback was given:
    // one call, and the other event passes without harm.
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, AnArrowBobsBackToItsPlaceAndRestsInAPause) {
    const Ref<Transform> arrow = Make<UIArrowUpDown>("components: {UIArrowUpDown: {speed: 6.2832}}")->transform();
    Step(14);
    const float height = arrow->position().y;
    EXPECT_GT(height, 5.0f);
    Clock::timeScale(0.0f);
    Step(10);
    EXPECT_EQ(arrow->position().y, height);
    Clock::timeScale(1.0f);
    // With the frame inside Make the arrow has moved for 1 + 14 + 45 = 60 frames, which brings it
    // back to its start. The ten paused frames must not count, or it would be off its place.
    Step(45);
    EXPECT_NEAR(arrow->position().y, 0.0f, 0.1f);
}

TEST_F(Widgets, AGestureLaysDotsInSlowMotionUntilTheFingerLifts) {
    // The dots begin inactive, so the search further down counts those the gesture has laid, not
    // the three that exist.
    AddContent("templates/dot.yaml", R"(
active: false
rect: {size: [20, 20]}
components: {SkillDot: {line: ./Line, Dot: .}}
children: [{name: Line, rect: {size: [8, 0]}}])");
    const Ref<SceneObject> canvas = Build(R"(
extends: ui/canvas
children:
  - name: Pad
    rect: {anchor: stretch}
    components:
      UI_TouchDrag: {line: ./A/Line, Dot: [./A, ./B, ./C]}
      PointerRelay: {onDrag: [{target: ., call: Drag}], onEndDrag: [{target: ., call: DragEnd}]}
    children: [{name: A, extends: dot}, {name: B, extends: dot}, {name: C, extends: dot}])");
    Step();
    input::Press({100, 500});
    float x = 100.0f;
    // x carries on from one reach to the next, so this is a single drag: one dot by 180, two by
    // 300, and three at 900, where the pad has no more to lay.
    for (const auto& [reach, dots] : {std::pair{180.0f, 1u}, {300.0f, 2u}, {900.0f, 3u}}) {
        for (; x <= reach; x += 20.0f) {
            input::Move({x, 500});
            Step();
        }
        EXPECT_EQ(canvas->GetComponentsInChildren<SkillDot>().size(), dots);
        EXPECT_FLOAT_EQ(Clock::timeScale(), 0.1f);
    }
    input::Release();
    Step(2);
    EXPECT_EQ(Clock::timeScale(), 1.0f);
    // Lifting the finger ends the slow motion and also puts the pad itself away.
    EXPECT_FALSE(canvas->transform()->Find("Pad")->object()->activeSelf());
}

TEST_F(Widgets, TheGoldTextFollowsTheGoldEventWhileItShows) {
    Enter();
    const auto text = Make<Text>("{rect: {size: [99, 99]}, components: {Text: {}, UIGold: {textGold: .}}}");
    hud()->AddGold(40, false);
    InGameManager::Instance()->eventUpdateGold();
    EXPECT_EQ(text->text(), std::to_string(UserData::User().Gold));
    // While hidden the text misses the event for the 2 gold, so it goes stale; showing it again
    // must refresh it without another event.
    text->object()->SetActive(false);
    hud()->AddGold(2, false);
    InGameManager::Instance()->eventUpdateGold();
    EXPECT_NE(text->text(), std::to_string(UserData::User().Gold));
    text->object()->SetActive(true);
    EXPECT_EQ(text->text(), std::to_string(UserData::User().Gold));
}

TEST_F(Widgets, ADrawnGraphicIsEmptyUntilItsCallbackFillsIt) {
    const auto graphic = Make<UIPopulateMesh>("{rect: {size: [99, 99]}, components: {UIPopulateMesh: {}}}");
    EXPECT_TRUE(graphic->mesh().vertices.empty());
    graphic->PopulateMesh = Bind(graphic, [](VertexBuilder& builder) { builder.AddQuad({{0, 0}, {9, 9}}); });
    // Setting the callback does not draw by itself; the mesh is rebuilt here, and one quad gives
    // four vertices.
    graphic->RefreshMap();
    EXPECT_EQ(graphic->mesh().vertices.size(), 4u);
}

}  // namespace
