#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

// What a player would see of the interface, for scripts that act as one.
namespace ui {

/// The active objects that a name stands for, in tree order. In "Shop/Buy" each part may lie any depth below the one
/// before it, and "Slot[2]" is the third of its kind.
std::vector<Ref<SceneObject>> FindAll(std::string_view name);
/// The first that can be tapped, or else that is shown, or else at all; empty when there is none.
Ref<SceneObject> FindForTouch(std::string_view name);
/// Active; in the interface also not transparent, and at least partly in view.
bool IsShown(Ref<SceneObject> object);
/// The middle of an interface object.
Vector2 ScreenPoint(Ref<SceneObject> object);
/// Why a touch on its middle would not reach the object; empty when it would.
std::string WhyNotTappable(Ref<SceneObject> object);

}  // namespace ui
