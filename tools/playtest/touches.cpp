/*
 * Plays a script's touches and keys by changing the input state and then stepping the run, so that
 * the game has a frame to see each change. A tap on an object goes through `Reach`, which scrolls
 * it into view first, and `ScrollTo` is itself made of a press, a glide and a release. The
 * pointer's place lives in `input`, so `Glide` goes on from wherever it was left.
 */
#include "playtest/touches.h"

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/ui/scroll_view.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

constexpr int kTapFrames = 2;
constexpr int kMostStrokes = 100;
constexpr float kStrokeSeconds = 0.15f;
constexpr float kStrokeShare = 0.7f;  // of the list's length
constexpr float kRestSeconds = 0.3f;  // before lifting, so that the list is not thrown
constexpr float kSettleSeconds = 5.0f;
constexpr float kEdgeMargin = 20.0f;

void Press(Run& run, Vector2 point) {
    input::Press(point);
    run.Step();
}

void Release(Run& run) {
    input::Release();
    run.Step();
}

// The order matters: scrolling may make the object tappable, and it moves it, so the point is read
// last.
Vector2 Reach(Run& run, Ref<SceneObject> object) {
    ScrollTo(run, object);
    if (const std::string whyNot = WhyNotTappable(object); !whyNot.empty()) throw Failure("{}", whyNot);
    return ScreenPoint(object);
}

/// "X Y", or the name of an object.
std::function<Vector2(Run&)> ReadPlace(Words& words) {
    // A number in front always means a point, so an object whose name is a number cannot be given
    // here.
    if (words.NextIsNumber()) return [point = words.TakePoint()](Run&) { return point; };
    return [name = words.Take("an object or a point")](Run& run) { return Reach(run, Find(name)); };
}

}  // namespace

void Tap(Run& run, Vector2 point) {
    // Looked at before the press, while the screen is still as the touch finds it.
    run.InspectText();
    input::Press(point);
    run.Step(kTapFrames);
    Release(run);
}

void Tap(Run& run, Ref<SceneObject> object) {
    Tap(run, Reach(run, object));
}

void Glide(Run& run, Vector2 to, float seconds) {
    const Vector2 from = input::mousePosition();
    // At least one frame, so that `move X Y` with its default of 0 seconds still gets there in a
    // single step. Four frames go 0.25, 0.5, 0.75 and 1 of the way.
    const float frames = std::max(1.0f, std::round(seconds / Clock::kFrameSeconds));
    for (float frame = 1.0f; frame <= frames; ++frame) {
        input::Move(math::Lerp(from, to, frame / frames));
        run.Step();
    }
}

void Drag(Run& run, Vector2 from, Vector2 to, float seconds) {
    Press(run, from);
    Glide(run, to, seconds);
    Release(run);
}

void ScrollTo(Run& run, Ref<SceneObject> object) {
    const Ref<ScrollView> view = object->GetComponentInParent<ScrollView>();
    // Outside the view's content no scrolling would move the object, so it is left where it is.
    if (!view || !object->transform()->IsChildOf(view->content())) return;
    const int axis = view->horizontal() ? 0 : 1;
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
        // The offset and the object's place are of use only once the list is at rest.
        run.Until([&] { return view->IsMoving() ? "the list still moves" : ""; }, kSettleSeconds);
        const Rect window = view->rectTransform()->screenRect();
        const float gap = window.center()[axis] - ScreenPoint(object)[axis];
        // In a window 600 pixels long the point may lie up to 280 from the centre.
        if (std::abs(gap) <= window.size()[axis] / 2 - kEdgeMargin) return;

        Vector2 half;
        // The stroke is centred on the window and covers the gap, up to 0.7 of the length: with
        // 600 pixels and a gap of 1000 it is 420, so `half` is 210, with the gap's sign.
        half[axis] = std::copysign(std::min(std::abs(gap), window.size()[axis] * kStrokeShare), gap) / 2;
        const float before = view->offset();
        Press(run, window.center() - half);
        Glide(run, window.center() + half, kStrokeSeconds);
        run.Wait(kRestSeconds);
        Release(run);
        // The offset is clamped because the list may be pulled past its end. A stroke that gains
        // less than 1 means the end is reached, and `Reach` then reports an object that still
        // cannot be tapped.
        if (std::abs(std::clamp(view->offset(), 0.0f, view->range()) - before) < 1.0f) return;
    }
}

void AddTouchWords(Language& language) {
    language.AddCommand("tap OBJECT | X Y", [](Words& words) -> Action {
        return [place = ReadPlace(words)](Run& run) { Tap(run, place(run)); };
    });
    language.AddCommand("press OBJECT | X Y", [](Words& words) -> Action {
        return [place = ReadPlace(words)](Run& run) { Press(run, place(run)); };
    });
    language.AddCommand("move X Y [SECONDS]", [](Words& words) -> Action {
        const Vector2 to = words.TakePoint();
        return [to, seconds = words.TakeNumberOr(0.0f)](Run& run) { Glide(run, to, seconds); };
    });
    language.AddCommand("release", [](Words&) -> Action { return Release; });
    language.AddCommand("drag (OBJECT | X Y) X Y SECONDS", [](Words& words) -> Action {
        // Read before `to`, because `Words` hands the words out in the order of the line.
        const auto from = ReadPlace(words);
        const Vector2 to = words.TakePoint();
        return [=, seconds = words.TakeNumber("the duration")](Run& run) { Drag(run, from(run), to, seconds); };
    });
    language.AddCommand("scroll OBJECT", [](Words& words) -> Action {
        return [name = words.Take("an object")](Run& run) { ScrollTo(run, Find(name)); };
    });
    language.AddCommand("key KEY (Escape is the back key)", [](Words& words) -> Action {
        const std::string name = words.Take("a key");
        const std::optional<Key> key = ParseEnum<Key>(name);
        if (!key) throw Failure("there is no key '{}'", name);
        return [key](Run& run) {
            // Down and up each get a step of their own, so that the game can see both.
            for (const bool down : {true, false}) {
                input::SetKey(*key, down);
                run.Step();
            }
        };
    });
}

}  // namespace playtest
