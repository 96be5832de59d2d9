/*
 * Queues what the window or a test reports and releases it to the game frame by frame. Press,
 * Move, SetKey and the like only append to the queue; Advance clears the last frame's changes and
 * then applies happenings in order until Apply refuses one. That one and all behind it stay for
 * the next frame, so a quick tap is not lost. The queries read the state that Advance left, which
 * is shared through Global<State>().
 */
#include "platform/input/input.h"

#include <bitset>

#include "platform/core/process_state.h"

namespace input {
namespace {

// Differs from 0, the default finger of Press, so the mouse and a first touch are not mixed up.
constexpr int kMouseFinger = -1;
// Mouse buttons follow the keys in one bitset: F12 is 58, so the left button is bit 59 and the
// right one bit 60. F12 must stay the last key, or later ones would share these bits.
constexpr size_t kFirstMouseButton = static_cast<size_t>(Key::F12) + 1;
constexpr int kMouseButtons = 2;
using Switches = std::bitset<kFirstMouseButton + kMouseButtons>;

struct Happening {
    enum class Kind { Press, Move, Release, SwitchOn, SwitchOff, Hover, Wheel };
    Kind kind;
    int index;  // of the finger or the switch
    Vector2 position;
    float notches = 0.0f;
};

struct State {
    std::deque<Happening> queue;
    // The pointer as of the end of the queue, whereas `mouse` is the pointer as of the last
    // happening applied.
    Vector2 queuedMouse;

    std::vector<Touch> touches;
    Switches held;
    Switches heldBefore;
    Vector2 mouse;
    Vector2 mouseDelta;
    float wheel = 0.0f;
    bool multiTouch = true;
};

void Queue(Happening::Kind kind, int index, Vector2 position = {}) {
    Global<State>().queue.push_back({kind, index, position});
}

/// False when the happening must wait a frame, because it would hide an earlier one from the game.
bool Apply(State& state, const Happening& happening) {
    using Kind = Happening::Kind;
    if (happening.kind == Kind::Wheel) {
        state.wheel += happening.notches;
        return true;
    }
    if (happening.kind == Kind::Hover) {
        // A turn of the wheel scrolls what was under the pointer as it turned, so a move after it waits a frame.
        if (state.wheel != 0.0f && happening.position != state.mouse) return false;
        state.mouse = happening.position;
        return true;
    }
    if (happening.kind == Kind::SwitchOn || happening.kind == Kind::SwitchOff) {
        // A switch changes at most once a frame. If a key goes down and up between two frames, the
        // release waits here, so the game sees GetKeyDown in one frame and GetKeyUp in the next.
        if (state.held[happening.index] != state.heldBefore[happening.index]) return false;
        state.held[happening.index] = happening.kind == Kind::SwitchOn;
        return true;
    }

    const auto touch = std::find_if(state.touches.begin(), state.touches.end(),
                                    [&](const Touch& candidate) { return candidate.finger == happening.index; });
    if (touch == state.touches.end()) {
        if (happening.kind == Kind::Press) {
            // With multi-touch off, a press beside a finger that is still down is used up without
            // effect. If that finger ended in this frame, the press waits until Advance has
            // removed it.
            if (!state.multiTouch && !state.touches.empty()) return state.touches.front().phase != TouchPhase::Ended;
            state.touches.push_back({happening.index, TouchPhase::Began, happening.position});
            if (state.touches.size() == 1) state.mouse = happening.position;
        }
        // Moves and releases of a finger that is not down are dropped, such as those of a mouse
        // with no button pressed.
        return true;
    }
    // A touch that began in this frame must be seen as such before it changes, and one that ended
    // must be removed before its finger can press again.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    // A release carries no position, so the touch ends where it last was.
    if (happening.kind == Kind::Release) {
        touch->phase = TouchPhase::Ended;
    } else if (happening.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: from x = 10 to 15 and then 12 gives a delta of 2.
        touch->delta += happening.position - touch->position;
        touch->position = happening.position;
    }
    // The pointer is where the first finger is, or where it hovered since.
    if (touch == state.touches.begin()) state.mouse = touch->position;
    return true;
}

bool Held(size_t index) {
    return Global<State>().held[index];
}

bool HeldBefore(size_t index) {
    return Global<State>().heldBefore[index];
}

}  // namespace

std::span<const Touch> touches() {
    return Global<State>().touches;
}

void EnableMultiTouch(bool enabled) {
    Global<State>().multiTouch = enabled;
}

Vector3 acceleration() {
    return math::kZero;
}

bool GetKey(Key key) {
    return Held(static_cast<size_t>(key));
}

bool GetKeyDown(Key key) {
    return GetKey(key) && !HeldBefore(static_cast<size_t>(key));
}

bool GetKeyUp(Key key) {
    return !GetKey(key) && HeldBefore(static_cast<size_t>(key));
}

bool GetMouseButton(int button) {
    return Held(kFirstMouseButton + button);
}

bool GetMouseButtonDown(int button) {
    return GetMouseButton(button) && !HeldBefore(kFirstMouseButton + button);
}

bool GetMouseButtonUp(int button) {
    return !GetMouseButton(button) && HeldBefore(kFirstMouseButton + button);
}

Vector2 mousePosition() {
    return Global<State>().mouse;
}

Vector2 mouseDelta() {
    return Global<State>().mouseDelta;
}

float wheel() {
    return Global<State>().wheel;
}

void Press(Vector2 screenPoint, int finger) {
    Queue(Happening::Kind::Press, finger, screenPoint);
}

void Move(Vector2 screenPoint, int finger) {
    Queue(Happening::Kind::Move, finger, screenPoint);
}

void Release(int finger) {
    Queue(Happening::Kind::Release, finger);
}

void SetKey(Key key, bool down) {
    Queue(down ? Happening::Kind::SwitchOn : Happening::Kind::SwitchOff, static_cast<int>(key));
}

void MoveMouse(Vector2 screenPoint) {
    Global<State>().queuedMouse = screenPoint;
    // Both are queued because Hover moves the pointer with no button down, while Move affects only
    // a mouse finger that is pressed.
    Queue(Happening::Kind::Hover, 0, screenPoint);
    Move(screenPoint, kMouseFinger);
}

void SetMouseButton(int button, bool down) {
    if (button != 0) {
        Queue(down ? Happening::Kind::SwitchOn : Happening::Kind::SwitchOff, kFirstMouseButton + button);
    } else if (down) {
        // `mouse` may lag behind while happenings wait in the queue, so the press uses the
        // position queued last.
        Press(Global<State>().queuedMouse, kMouseFinger);
    } else {
        Release(kMouseFinger);
    }
}

void TurnWheel(float notches) {
    Global<State>().queue.push_back({Happening::Kind::Wheel, 0, {}, notches});
}

void Advance() {
    State& state = Global<State>();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Must come before the queue is applied, as the Down and Up queries and the check in Apply
    // compare the two sets.
    state.heldBefore = state.held;
    state.wheel = 0.0f;
    const Vector2 mouseBefore = state.mouse;

    while (!state.queue.empty() && Apply(state, state.queue.front())) state.queue.pop_front();

    // The left button has no switch of its own: it is held while any touch has not ended. If one
    // of two fingers lifts, it stays held.
    state.held[kFirstMouseButton] = std::any_of(state.touches.begin(), state.touches.end(),
                                                [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
    // With a touch present its own delta counts, so the pointer's jump to a new press does not
    // look like a drag.
    state.mouseDelta = state.touches.empty() ? state.mouse - mouseBefore : state.touches.front().delta;
}

}  // namespace input
