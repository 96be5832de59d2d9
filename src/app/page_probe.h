#pragma once

#include <string>
#include <string_view>

/// What a script that plays the page in a browser may read of the game, as JSON: the same that a player sees, so
/// that the script acts through touches alone. It changes nothing.
namespace page_probe {

/// The active scene's name, as a JSON string.
std::string Scene();
/// `null` when no active object is so called (a name as the playtest takes it, such as "Frame/Close"); else
/// {"shown", "tappable", "why", "x", "y", and "text" for a text}, with the point in the game's screen pixels.
std::string Find(std::string_view name);

/// The active objects with the tag, in the world, as a JSON list of their points on the game's screen through the main
/// camera: [{"name", "x", "y"}, ...], those behind the camera left out; empty with no camera.
std::string Tagged(std::string_view tag);

}  // namespace page_probe
