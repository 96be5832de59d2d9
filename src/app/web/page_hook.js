// Lets a script that plays the page read what a player sees: which scene is on, and where a named object is and
// whether a touch there would reach it. Linked with --post-js, so `Module` is the game's; it needs `ccall` among the
// exported runtime methods.
window.gravelight = {
  scene() {
    return Module.calledRun ? JSON.parse(Module.ccall("gravelight_probe_scene", "string", [], [])) : "";
  },
  find(name) {
    return Module.calledRun ? JSON.parse(Module.ccall("gravelight_probe_find", "string", ["string"], [name])) : null;
  },
};
