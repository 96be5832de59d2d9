#pragma once

#include <optional>
#include <span>

#include "platform/engine.h"

class Camera;

/// Where a figure shows on the screen: the point under its feet, the point over its head, and the box around it.
struct FigureOnScreen {
    Vector2 feet;
    Vector2 head;
    Rect box;
};

/// Measured from the figure's own bodies at rest, so that a tall monster, a small one and the companion each have
/// their own height and girth; a figure with no body yet stands as tall as a man. Empty behind the camera.
/// With `moved`, as it would show standing that much away from where it stands.
std::optional<FigureOnScreen> FigureOf(const Camera& camera, const Transform& figure, const Vector3& moved = {});

/// How much of `a` and `b` lie over each other, in square pixels.
float OverlapArea(const Rect& a, const Rect& b);

/// The boxes of those figures that are active and in front of the camera.
std::vector<Rect> FigureBoxes(const Camera& camera, std::span<const Ref<Transform>> figures);

class TextMesh;

/// The box that a text in the world fills on the screen. Empty behind the camera.
std::optional<Rect> TextOnScreen(const Camera& camera, const TextMesh& text);
