#pragma once

#include <span>

#include "platform/core/math.h"

// clang-format off
enum class Key {
    None,
    Escape,  // also a phone's back key
    Space, Return, Tab, UpArrow, DownArrow, LeftArrow, RightArrow, LeftShift, LeftControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  // a screen point
    Vector2 delta;     // since the last frame
};

/// What the player does in this frame. The left mouse button is a finger, and the first finger is the mouse.
namespace input {

/// In the order in which they began. A touch is seen for at least two frames: it begins in one and ends in another.
std::span<const Touch> touches();
/// While this is off, a finger that lands beside another is ignored.
void EnableMultiTouch(bool enabled);
/// The tilt of the device. A desktop lies still, so this is zero.
Vector3 acceleration();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);

/// Button 0 is the left one, 1 the right one.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
Vector2 mouseDelta();
/// Notches turned away from the player.
float wheel();

// The window, tests and playthroughs act through these. The game sees what they do in its next touch step.
void Press(Vector2 screenPoint, int finger = 0);
void Move(Vector2 screenPoint, int finger = 0);
void Release(int finger = 0);
void SetKey(Key key, bool down);
void MoveMouse(Vector2 screenPoint);
void SetMouseButton(int button, bool down);
void TurnWheel(float notches);

/// Takes in what has happened since the last frame; for the frame loop.
void Advance();

}  // namespace input
