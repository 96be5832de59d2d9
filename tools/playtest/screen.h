#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/inspection.h"
#include "playtest/script.h"

// What a player would see.
namespace playtest {

using ui::FindAll;
using ui::IsShown;
using ui::ScreenPoint;
using ui::WhyNotTappable;

/// The first that can be tapped, or else that is shown, or else at all. None is a `Failure`.
Ref<SceneObject> Find(std::string_view name);

/// Texts in view that overflow, overlap, are too small, split a word, leave the screen, lack a glyph or show a
/// missing string.
std::vector<std::string> TextProblems();
/// The texts in view that nothing covers, with the screen rectangle of their letters.
std::vector<std::pair<Ref<SceneObject>, Rect>> ShownTextInk();
/// The object and its descendants, a line each.
std::string DescribeTree(Ref<SceneObject> object);

}  // namespace playtest
