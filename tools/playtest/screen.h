#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "playtest/script.h"

// What a player would see.
namespace playtest {

/// The active objects that a name stands for, in tree order. In "Shop/Buy" each part may lie any depth below the one
/// before it, and "Slot[2]" is the third of its kind.
std::vector<Ref<SceneObject>> FindAll(std::string_view name);
/// The first that can be tapped, or else that is shown, or else at all. None is a `Failure`.
Ref<SceneObject> Find(std::string_view name);

/// Active; in the interface also not transparent, and at least partly in view.
bool IsShown(Ref<SceneObject> object);
/// The middle of an interface object.
Vector2 ScreenPoint(Ref<SceneObject> object);
/// Why a touch on its middle would not reach the object; empty when it would.
std::string WhyNotTappable(Ref<SceneObject> object);

/// Texts in view that overflow, overlap, are too small, split a word, leave the screen, lack a glyph or show a
/// missing string.
std::vector<std::string> TextProblems();
/// The texts in view that nothing covers, with the screen rectangle of their letters.
std::vector<std::pair<Ref<SceneObject>, Rect>> ShownTextInk();
/// The object and its descendants, a line each.
std::string DescribeTree(Ref<SceneObject> object);

}  // namespace playtest
