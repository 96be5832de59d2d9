/*
 * Handlers of a probe pass through Note, which appends a line to one journal shared by all probes
 * and then runs the script registered for exactly that line. A test registers scripts with On
 * before the line can occur and collects the lines with Take, which leaves the journal empty.
 */
#pragma once

#include <map>

#include "support/game_test.h"

/// Writes its handler calls into a journal, and runs a script of the test's choosing inside them.
class Probe : public Component {
public:
    struct Journal {
        std::vector<std::string> lines;
        std::map<std::string, std::function<void(Probe&)>> scripts;  // by line; each runs once
    };

    // On an active object Awake and OnEnable have already run when this returns, so their scripts
    // must be registered earlier.
    static Ref<Probe> Make(const std::string& name, Ref<Transform> parent = nullptr) {
        return scene::Create(name, parent)->AddComponent<Probe>();
    }
    static void On(const std::string& line, std::function<void(Probe&)> script) {
        Global<Journal>().scripts[line] = std::move(script);
    }
    static std::vector<std::string> Take() { return std::exchange(Global<Journal>().lines, {}); }

    void Note(const std::string& what) {
        const std::string line = name() + "." + what;
        Global<Journal>().lines.push_back(line);
        // The script is taken out of the map before it runs, so it may cause the same line again
        // without recursing. It may also destroy this probe, which is why nothing here touches a
        // member afterwards.
        if (auto script = Global<Journal>().scripts.extract(line)) script.mapped()(*this);
    }

    // The text is taken by value because the coroutine outlives the caller's argument.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    // Off by default, so that tests stepping many frames do not fill the journal with updates.
    bool notesUpdates = false;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (notesUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (notesUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
