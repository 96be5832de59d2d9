// Lets a script that plays the page read what a player sees: which scene is on, where a named object is and whether
// a touch there would reach it, and where the tagged figures of the world stand on the screen. Linked with --post-js,
// so `Module` is the game's; it needs `ccall` among the exported runtime methods.
window.gravelight = {
  scene() {
    return Module.calledRun ? JSON.parse(Module.ccall("gravelight_probe_scene", "string", [], [])) : "";
  },
  find(name) {
    return Module.calledRun ? JSON.parse(Module.ccall("gravelight_probe_find", "string", ["string"], [name])) : null;
  },
  // Frames stepped since the start: the game's own clock, by which a script times its gestures.
  frame() {
    return Module.calledRun ? Module.ccall("gravelight_probe_frame", "number", [], []) : 0;
  },
  // In a dungeon: which way the steered hero must be pulled to reach the nearest monster, or else the arrow's mark,
  // along the walkable way (app/page_probe.h).
  way() {
    return Module.calledRun ? JSON.parse(Module.ccall("gravelight_probe_way", "string", [], [])) : null;
  },
  // The open popups, their lesson and the buttons that a touch reaches; null with none.
  popup() {
    return Module.calledRun ? JSON.parse(Module.ccall("gravelight_probe_popup", "string", [], [])) : null;
  },
  tagged(tag) {
    return Module.calledRun ? JSON.parse(Module.ccall("gravelight_probe_tagged", "string", ["string"], [tag])) : [];
  },
};
