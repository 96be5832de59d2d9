/*
 * Plays fingers, mouse, wheel and keys into the input and checks which object the interface sends
 * them to, and in what order. A test builds a canvas from scene text, queues input, steps frames
 * so that it is delivered, then reads what a recorder heard or how many clicks a button counted.
 * Checks on delivered input therefore follow a step. Positions are in pixels from the bottom left.
 */
#include "platform/ui/pointer.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"

namespace {

// The centre of a canvas 1080 wide and 1920 high, around which objects without an anchor or
// position are placed.
constexpr Vector2 kMiddle{540, 960};

class Recorder : public Component, public PointerHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    // Each event adds its word and a space, so one string comparison checks which events came, how
    // often and in which order.
    std::string heard;
};

class Stick : public Component {
public:
    // Makes the method callable by name from scene text, where the relay refers to it as call:
    // Drag.
    static void Describe(Schema<Stick>& schema) { schema.Command("Drag", &Stick::Drag); }
    // A wired command receives no event, so it asks for the current pointer. The result is the
    // whole way from the press, not the step since the last frame.
    void Drag() { pull = ui::CurrentPointer().position - ui::CurrentPointer().pressPosition; }

    Vector2 pull;
};

/// Goes away as soon as it is dragged, as a lesson does that teaches the drag.
class Lesson : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { object()->SetActive(false); }
};

// Accepts a finger that was already dragging when this object appeared, which a plain Recorder
// does not.
class HeldRecorder : public Recorder {
public:
    bool TakesHeldDrag() const override { return true; }
};

/// A card that asks for the drag of a finger already down when it comes.
class HeldLesson : public Lesson {
public:
    bool TakesHeldDrag() const override { return true; }
};

class PointerTest : public GameTest {
protected:
    // The children are pasted into a list, so several must be parted by commas. Doubled braces are
    // fmt's escape for single ones.
    static Ref<SceneObject> OnCanvas(std::string_view children, int order = 0) {
        return Build(
            fmt::format("{{rect: {{anchor: stretch}}, components: {{Canvas: {{sortOrder: {}}}}}, children: [{}]}}",
                        order, children));
    }

    static void Stroke(std::initializer_list<Vector2> points) {
        // The list must hold at least one point. The first is pressed and then also sent as a move
        // that goes nowhere, so a stroke of one point is a tap.
        input::Press(*points.begin());
        for (const Vector2& point : points) {
            input::Move(point);
            Step(2);
        }
        input::Release();
        Step();
    }

    Ref<Button> CountedButton() {
        // Takes the first button found, so it suits scenes with a single one. The count starts at
        // zero in each test, because GoogleTest makes a new fixture for each.
        const Ref<Button> button = scene::FindComponent<Button>();
        button->onClick.Subscribe(Unowned([this] { ++m_clicks; }));
        return button;
    }

    int m_clicks = 0;
};

TEST_F(PointerTest, TheTopmostObjectThatCatchesTouchesIsHit) {
    // Each row lays Above over Below and names the object expected at the middle. A button that is
    // not interactable still catches the touch, while a disabled component, an inactive object or
    // a group that lets touches through does not. Scale 0 leaves no area, but zero depth alone
    // keeps width and height. Cut would cover the middle, yet its window clips it to x 580 to 600.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"components: {Image: {}}", "Below"},
        {"components: {Image: {blocksTouches: true}}", "Above"},
        {"components: {Button: {interactable: false}}", "Above"},
        {"components: {Button: {enabled: false}}", "Below"},
        {"active: false, components: {Button: {}}", "Below"},
        {"scale: 0, components: {Button: {}}", "Below"},
        {"scale: [1, 1, 0], components: {Button: {}}", "Above"},
        {"components: {Button: {}, CanvasGroup: {blocksTouches: false}}", "Below"},
        {"components: {Button: {}, Canvas: {sortOrder: -1}}", "Below"},
        {"children: [{name: Window, rect: {size: 20, position: [50, 0]}, components: {RectClip: {}},"
         " children: [{name: Cut, rect: {size: 400}, components: {Button: {}}}]}]",
         "Below"},
    };
    for (const auto& [above, expected] : cases) {
        const Ref<SceneObject> canvas =
            OnCanvas(fmt::format("{{name: Below, rect: {{size: 200}}, components: {{Button: {{}}}}}}, {{name: Above, "
                                 "rect: {{size: 200}}, {}}}",
                                 above));
        EXPECT_EQ(ui::HitTest(kMiddle)->name(), expected) << above;
        EXPECT_FALSE(ui::HitTest({10, 10}));
        // Otherwise this canvas would still be there to take the touch in the next row.
        DestroyImmediate(canvas);
    }
}

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    OnCanvas("{name: Button, rect: {size: 200}, components: {Button: {}}}");
    const Ref<Button> button = CountedButton();
    // Released off the button, then pressed off it: neither half is enough for a click.
    Stroke({kMiddle, {900, 960}});
    Stroke({{900, 960}, kMiddle});
    EXPECT_EQ(m_clicks, 0);
    // Leaving the button does not cancel the press, as long as the finger is back when it lifts.
    Stroke({kMiddle, {900, 960}, kMiddle});
    EXPECT_EQ(m_clicks, 1);

    // Two whole taps between two frames.
    for (int i = 0; i < 2; ++i) {
        input::Press(kMiddle);
        input::Release();
    }
    // A tap needs one frame to be seen down and another to be seen up, so two taps take four.
    Step(4);
    EXPECT_EQ(m_clicks, 3);
    // A mouse click whose button goes down and up between two frames, as a window delivers a quick click.
    input::MoveMouse(kMiddle);
    input::SetMouseButton(0, true);
    input::MoveMouse(kMiddle);
    input::SetMouseButton(0, false);
    Step(3);
    EXPECT_EQ(m_clicks, 4);

    // The button's own flag blocks the first stroke. It is on again for the second, so there the
    // group alone does the blocking.
    button->interactable(false);
    Stroke({kMiddle});
    button->interactable(true);
    button->object()->AddComponent<CanvasGroup>()->interactable(false);
    Stroke({kMiddle});
    EXPECT_EQ(m_clicks, 4);
}

TEST_F(PointerTest, AHandlerMayDestroyItsWholeCanvas) {
    const Ref<SceneObject> canvas = OnCanvas("{name: Button, rect: {size: 200}, components: {Button: {}}}");
    // The handler runs inside a click of the very button it destroys, so the pointer code has to
    // finish the release without that button or its canvas.
    scene::FindComponent<Button>()->onClick.Subscribe(Unowned([canvas] { DestroyImmediate(canvas); }));
    Stroke({kMiddle});
    EXPECT_FALSE(canvas);
}

TEST_F(PointerTest, SendsEventsInOrderAndKeepsFingersApart) {
    Register<Recorder>();
    OnCanvas(
        "{name: Pad, rect: {size: 200}, components: {Recorder: {}}},"
        "{name: Button, rect: {anchor: bottom-left, size: 200}, components: {Button: {}}}");
    CountedButton();
    const Ref<Recorder> pad = scene::FindComponent<Recorder>();
    // Five pixels along each axis still count as a tap, not as a drag.
    Stroke({kMiddle, kMiddle + 5.0f});
    EXPECT_EQ(std::exchange(pad->heard, ""), "down up click ");

    // Finger 7 rests on the button, which covers 0 to 200 on both axes, while the stroke drags
    // another finger over the pad. Its later release must still click.
    input::Press({100, 100}, 7);
    Stroke({kMiddle, {600, 960}, {900, 960}});
    input::Release(7);
    Step();
    // The pad spans x 440 to 640, so 600 starts the drag inside it and 900 brings the exit. Up
    // comes before end, and no click follows a drag.
    EXPECT_EQ(pad->heard, "down begin drag drag exit up end ");
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(PointerTest, ADragWhoseObjectGoesAwayAtItsStartGoesOnBeneath) {
    Register<Recorder, Lesson>();
    OnCanvas("{name: Pad, components: {Recorder: {}}}, {name: Lesson, components: {Lesson: {}}}");
    const Ref<SceneObject> lesson = scene::Find("Lesson");
    // The lesson lies on top and hides itself as the first move starts its drag. The pad then gets
    // begin and drag for that same move, and the second drag for the next one.
    Stroke({kMiddle, kMiddle + 40.0f, kMiddle + 80.0f});
    EXPECT_FALSE(lesson->activeSelf());
    EXPECT_EQ(scene::FindComponent<Recorder>()->heard, "down begin drag drag up end ");
}

// A line put away by a drag leads, some frames on, to a card that asks for a drag: the finger still moving takes the
// card and then, pressed as it was, what lies beneath it. What comes up beneath a held finger takes it only where it
// asks to, and then unpressed, so that it counts no press nor flick on it.
TEST_F(PointerTest, WhatComesUpUnderADragAlreadyGoingTakesItOnOnlyWhereItAsks) {
    Register<Recorder, HeldRecorder, Lesson, HeldLesson>();
    struct Case {
        const char* pad;
        bool cardComes;
        const char* heard;
    };
    // In the first case the card takes the drag, hides itself and passes the finger on to the pad
    // with its press. Without the card a plain recorder hears nothing, and one that takes held
    // drags gets no down or up.
    for (const Case& each : {Case{"Recorder", true, "down begin drag up end "}, Case{"Recorder", false, ""},
                             Case{"HeldRecorder", false, "begin drag end "}}) {
        const Ref<SceneObject> canvas =
            OnCanvas(fmt::format("{{name: Pad, active: false, components: {{{}: {{}}}}}},"
                                 "{{name: Card, active: false, components: {{HeldLesson: {{}}}}}},"
                                 "{{name: Line, components: {{Lesson: {{}}}}}}",
                                 each.pad));
        // Looks below this case's canvas and also finds inactive children, as Pad and Card are at
        // first and Line is later.
        const auto part = [&canvas](std::string_view name) { return canvas->transform()->Find(name)->object(); };
        input::Press(kMiddle);
        // The line starts its drag on this move and hides itself. Pad and Card are still inactive,
        // so neither can take the finger yet.
        input::Move(kMiddle + 40.0f);
        Step(2);
        EXPECT_FALSE(part("Line")->activeSelf());
        part("Pad")->SetActive(true);
        part("Card")->SetActive(each.cardComes);
        Step(3);
        const Ref<Recorder> pad = part("Pad")->GetComponent<Recorder>();
        EXPECT_EQ(pad->heard, "") << "nothing takes a finger that holds still";
        input::Move(kMiddle + 80.0f);
        Step(2);
        input::Release();
        Step();
        EXPECT_FALSE(part("Card")->activeSelf());
        EXPECT_EQ(pad->heard, each.heard) << each.pad << " card " << each.cardComes;
        DestroyImmediate(canvas);
    }
}

TEST_F(PointerTest, AFingerOnABarBesideThePictureTouchesItsEdge) {
    Register<Recorder>();
    OnCanvas("{name: Pad, rect: {anchor: left, size: [200, 1920]}, components: {Recorder: {}}}");
    const Ref<Recorder> pad = scene::FindComponent<Recorder>();
    // An x of -150 lies left of the picture and is taken to its edge at 0, inside the pad's 0 to
    // 200. Moving 100 pixels up makes it a drag, with no exit.
    Stroke({{-150, 900}, {-150, 1000}});
    EXPECT_EQ(std::exchange(pad->heard, ""), "down begin drag up end ");
    // A tap there lifts where it pressed, on the edge: it clicks.
    Stroke({{-150, 900}});
    EXPECT_EQ(pad->heard, "down up click ");
}

TEST_F(PointerTest, WiredCommandsSeeTheFingerUntilTheirObjectIsHidden) {
    Register<Stick>();
    OnCanvas("{name: Pad, components: {Stick: {}, PointerRelay: {onDrag: [{call: Drag}]}}}");
    const Ref<Stick> stick = scene::FindComponent<Stick>();
    input::Press(kMiddle);
    input::Move(kMiddle + Vector2(30, 40));
    Step(2);
    EXPECT_EQ(stick->pull, Vector2(30, 40));

    // One hidden frame ends the drag for good. The object is back before the finger moves on, yet
    // the pull keeps its old value.
    stick->object()->SetActive(false);
    Step();
    stick->object()->SetActive(true);
    input::Move(kMiddle + 100.0f);
    Step();
    EXPECT_EQ(stick->pull, Vector2(30, 40));
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    OnCanvas(
        "{name: Slider, rect: {size: [400, 100]}, components: {Slider: {min: 50, max: 100, value: 50, wholeNumbers: "
        "true}}}");
    std::vector<float> values;
    scene::FindComponent<Slider>()->onValueChanged.Subscribe(Unowned([&](float value) { values.push_back(value); }));
    // The slider spans x 340 to 740. At 541 the value is 50 + 50 * 201 / 400, about 75.1, which
    // rounds to 75. At 900 it is held to 100, at 1000 it is 100 again and goes unreported, and at
    // 0 it is held to 50.
    Stroke({{541, 960}, {900, 960}, {1000, 960}, {0, 0}});
    EXPECT_THAT(values, testing::ElementsAre(75.0f, 100.0f, 50.0f));
}

TEST_F(PointerTest, AListTakesADragFromItsButtonGlidesAndSpringsBackWhilePaused) {
    OnCanvas(
        "{name: List, rect: {size: 600}, components: {ScrollView: {content: ./Content}}, children: ["
        "{name: Content, rect: {anchor: stretch-top, size: [0, 5000]}, components: {Button: {}}}]}");
    const Ref<Button> button = CountedButton();
    const Ref<ScrollView> view = scene::FindComponent<ScrollView>();
    // Game time stands still from here on, so the glide and the spring may not depend on it.
    Clock::timeScale(0.0f);

    // Pulls the content down past its top, which makes the offset negative until it springs back.
    Stroke({kMiddle, {540, 700}});
    EXPECT_LT(view->offset(), -20.0f);
    ASSERT_TRUE(StepUntil([&] { return !view->IsMoving(); }));
    EXPECT_NEAR(view->offset(), 0.0f, 1.0f);

    Stroke({kMiddle, {540, 1060}, {540, 1160}});
    ASSERT_TRUE(StepUntil([&] { return !view->IsMoving(); }));
    // The finger moved only 200 pixels, so an offset beyond 400 shows that the list glided on
    // after the release.
    EXPECT_GT(view->offset(), 400.0f);
    EXPECT_EQ(m_clicks, 0);
    EXPECT_FALSE(button->pressed());

    view->content()->size({600, 700});
    Step();
    // Content of 700 in a view of 600 leaves 100 to scroll, so the offset has to come back to that
    // within one frame.
    EXPECT_NEAR(view->offset(), 100.0f, 1.0f);
}

TEST_F(PointerTest, TheWheelScrollsTheListThatWasUnderThePointerAsItTurned) {
    OnCanvas(
        "{name: List, rect: {size: 600}, components: {ScrollView: {content: ./Content}}, children: ["
        "{name: Content, rect: {anchor: stretch-top, size: [0, 5000]}}]}");
    const Ref<ScrollView> view = scene::FindComponent<ScrollView>();
    constexpr Vector2 kBeside{100, 100};
    input::MoveMouse(kBeside);
    Step();

    input::MoveMouse(kMiddle);
    input::TurnWheel(-3.0f);
    Step();
    // This is the way of three notches. The checks below count on from it, so a fourth notch makes
    // 4/3 and a fifth 5/3.
    const float scrolled = view->offset();
    EXPECT_GT(scrolled, 0.0f);

    // A notch, the pointer moved off the list, and a notch: only the first falls on the list.
    input::TurnWheel(-1.0f);
    input::MoveMouse(kBeside);
    input::TurnWheel(-1.0f);
    Step(2);
    EXPECT_EQ(input::mousePosition(), kBeside);
    EXPECT_FLOAT_EQ(view->offset(), scrolled * 4.0f / 3.0f);

    // A click beside it waits a frame to be seen up, and the move and the notch that follow wait with it.
    input::SetMouseButton(0, true);
    input::SetMouseButton(0, false);
    input::MoveMouse(kMiddle);
    input::TurnWheel(-1.0f);
    Step(3);
    EXPECT_FLOAT_EQ(view->offset(), scrolled * 5.0f / 3.0f);
}

class PointerReachTest : public PointerTest {
protected:
    PointerReachTest() {
        Register<Recorder>();
        // Back to front. The small button sits at the middle with a neighbour above it, a larger button below it and a
        // card with a close button to its left; a button to its right lies behind a cover.
        OnCanvas(
            "{name: Pad, components: {Recorder: {}}},"
            "{name: Big, rect: {size: [300, 200], position: [0, -130]}, components: {Button: {}}},"
            "{name: Card, rect: {size: [200, 100], position: [-300, 0]}, components: {Button: {}}, children: ["
            "  {name: Close, rect: {size: 30, position: [85, 35]}, components: {Button: {}}}]},"
            "{name: Small, rect: {size: [60, 40]}, components: {Button: {}}},"
            "{name: Next, rect: {size: [100, 40], position: [0, 60]}, components: {Button: {}}},"
            "{name: Hidden, rect: {size: 40, position: [300, 120]}, components: {Button: {}}},"
            "{name: Cover, rect: {size: 200, position: [300, 0]}, components: {Image: {blocksTouches: true}}}");
        for (const Ref<Button>& button : scene::FindComponents<Button>()) {
            // The handler keeps its own copy of the name. Names are appended, so two buttons
            // answering one tap would show up joined together.
            button->onClick.Subscribe(Unowned([this, name = button->object()->name()] { clicked += name; }));
        }
        pad = scene::FindComponent<Recorder>();
    }

    std::string clicked;
    Ref<Recorder> pad;
};

TEST_F(PointerReachTest, ASmallButtonAnswersAFingerBesideItButNotOverANeighboursOwnRectangle) {
    // Small covers x 510 to 570 and y 940 to 980, Next begins at y 1000 and Big ends at 930. At
    // (540, 985) Small is 5 pixels away and Next 15; at (540, 995) it is the reverse. At (290,
    // 990) Close is 20 pixels away and wins over the card it lies on, but at (250, 960) it is 60
    // away and the card answers.
    const std::pair<Vector2, std::string_view> cases[] = {
        {{540, 960}, "Small"}, {{595, 960}, "Small"},  // 25 pixels right of what is drawn, over the pad
        {{640, 960}, "Pad"},                           // out of reach
        {{540, 935}, "Small"}, {{540, 925}, "Big"},    // the larger one's own rectangle, within the small one's reach
        {{540, 985}, "Small"},                         // between the two small ones, nearer each
        {{540, 995}, "Next"},  {{540, 1005}, "Next"},  {{290, 990}, "Close"},  // on the card, beside its close button
        {{250, 960}, "Card"},  {{840, 1050}, "Cover"},  // a button behind a cover reaches no further out than it shows
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(ui::HitTest(point)->name(), expected) << point.x << ", " << point.y;
        Stroke({point});
        const std::string heard = std::exchange(pad->heard, "");
        // Pad and Cover are no buttons, so no name is added for them. Both strings are emptied
        // here for the next point.
        EXPECT_EQ(std::exchange(clicked, ""), expected == "Pad" || expected == "Cover" ? "" : expected);
        EXPECT_EQ(heard, expected == "Pad" ? "down up click " : "") << point.x << ", " << point.y;
    }
}

TEST_F(PointerReachTest, ADragBegunBesideAButtonGoesToWhatLiesBeneath) {
    const Ref<Button> small = scene::Find("Small")->GetComponent<Button>();
    input::Press({595, 960});
    Step();
    EXPECT_TRUE(small->pressed());
    // As the finger starts to drag, the button lets go without a click and the pad takes over, its
    // down included.
    input::Move({700, 700});
    Step();
    EXPECT_FALSE(small->pressed());
    // Move and release fall into one frame, and the pad still hears the last drag before the up.
    input::Move({800, 600});
    input::Release();
    Step();
    EXPECT_EQ(pad->heard, "down begin drag drag up end ");
    EXPECT_EQ(clicked, "");
}

TEST_F(PointerTest, AKeyTappedBetweenTwoFramesIsSeenDownThenUp) {
    // Both changes come before a frame runs. The release is held back to the second frame so that
    // the press is not lost, and by the third the key is neither held nor newly up.
    input::SetKey(Key::Escape, true);
    input::SetKey(Key::Escape, false);
    Step();
    EXPECT_TRUE(input::GetKeyDown(Key::Escape));
    Step();
    EXPECT_TRUE(input::GetKeyUp(Key::Escape));
    Step();
    EXPECT_FALSE(input::GetKey(Key::Escape) || input::GetKeyUp(Key::Escape));
}

}  // namespace
