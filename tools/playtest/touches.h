#pragma once

#include "platform/scene/scene_object.h"
#include "playtest/run.h"

// Gestures. Each steps the game for as long as it takes.
namespace playtest {

void Tap(Run& run, Vector2 point);
/// Scrolls the object into view first. One that is hidden or covered is a `Failure`.
void Tap(Run& run, Ref<SceneObject> object);
/// Moves the finger that is down.
void Glide(Run& run, Vector2 to, float seconds);
void Drag(Run& run, Vector2 from, Vector2 to, float seconds);
/// Drags the list that holds the object until its middle is well in view.
void ScrollTo(Run& run, Ref<SceneObject> object);

}  // namespace playtest
