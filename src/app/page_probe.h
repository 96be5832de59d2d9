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

/// The way that a player takes next in a dungeon, read as he reads it off the screen: towards the nearest monster that
/// still fights, or, with none, towards the mark that the game's arrow points at, along the walkable way around fences
/// and walls rather than straight at it. `null` outside a dungeon or before its heroes stand; else {"towards":
/// "monster" or "goal", "heading": degrees clockwise from up the screen in which to pull the stick, "metres": straight
/// to the target, "companion": metres between the two heroes, "x", "y": the target's screen point}.
std::string Way();

/// What the popups over the game ask of a player: `null` while none is open; else {"panels": [names of the open
/// panels], "lesson": "drag", "double tap" or "", "buttons": [{"name", "panel", "x", "y"}]}, the buttons that a touch
/// would reach now, in the order of the panels' tree.
std::string Popup();

}  // namespace page_probe
