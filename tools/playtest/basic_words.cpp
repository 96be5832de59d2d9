/*
 * Registers the general vocabulary of scripts: waiting, checking, printing and noting values,
 * switching scenes, and a few values of the engine. A word's reader runs while the script is read,
 * takes its operands from the Words and returns a second function that runs during play, so a
 * missing operand fails before the game starts. Notes live in the Run, where `same` looks them up
 * under the name that the script wrote.
 */
#include "platform/audio/mixer.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "playtest/run.h"

namespace playtest {
namespace {

constexpr float kUntilSeconds = 30.0f;

// The code is read back at the index found, so an index that stands for another language counts as
// unknown, and the selection stays as it was.
void SelectLanguage(const std::string& code) {
    Localization& strings = services::strings();
    if (strings.languages()[strings.IndexOf(code)] != code) throw Failure("the game has no language '{}'", code);
    strings.Select(strings.IndexOf(code));
}

void AddChecks(Language& language) {
    language.AddCommand("wait SECONDS", [](Words& words) -> Action {
        return [seconds = words.TakeNumber("the duration")](Run& run) { run.Wait(seconds); };
    });
    language.AddCommand("until CONDITION [within SECONDS]", [&language](Words& words) -> Action {
        // Must be read in a statement before the limit, because `within` stands behind the
        // condition. The limit is read in the capture, still ahead of play.
        const Condition condition = language.ReadCondition(words);
        return
            [condition, limit = Language::ReadLimit(words, kUntilSeconds)](Run& run) { run.Until(condition, limit); };
    });
    language.AddCommand("expect CONDITION", [&language](Words& words) -> Action {
        return [condition = language.ReadCondition(words)](Run&) {
            if (const std::string whyNot = condition(); !whyNot.empty()) throw Failure("{}", whyNot);
        };
    });
    language.AddCommand("print VALUE", [&language](Words& words) -> Action {
        // Taken from a copy, so that the original words still stand at the name when ReadValue
        // takes it again.
        const std::string name = Words(words).Take("a value");
        return [name, value = language.ReadValue(words)](Run&) { fmt::print("{} = {}\n", name, value.get()); };
    });
    language.AddCommand("note VALUE (for a later same VALUE)", [&language](Words& words) -> Action {
        const std::string name = Words(words).Take("a value");
        // Noting the same name again replaces the earlier note.
        return [name, value = language.ReadValue(words)](Run& run) { run.notes()[name] = value.get(); };
    });
    language.AddCondition("same VALUE (as when noted)", [&language](Words& words) -> Condition {
        const std::string name = Words(words).Take("a value");
        return [name, value = language.ReadValue(words)]() -> std::string {
            // A condition is handed no Run, so it asks for the current one. A missing note is a
            // reason not to hold, not an exception.
            const auto noted = Run::Current().notes().find(name);
            if (noted == Run::Current().notes().end()) return fmt::format("{} was never noted", name);
            const std::string now = value.get();
            // Compared as text, unlike `==` in a script: 1 and 1.0 would differ here.
            return now == noted->second ? "" : fmt::format("{} is {}, noted {}", name, now, noted->second);
        };
    });
    language.AddCondition("scene NAME", [](Words& words) -> Condition {
        return [name = words.Take("a scene")] {
            const std::string active = scene::Active().name();
            return active == name ? "" : fmt::format("the scene is {}", active);
        };
    });
}

void AddStaging(Language& language) {
    language.AddCommand("set VALUE TO", [&language](Words& words) -> Action {
        const Value value = language.ReadValue(words);
        // A Value made from a getter alone has an empty `set`. Checking it here fails the line
        // while the script is read, not in the middle of play.
        if (!value.set) throw Failure("that value cannot be set");
        return [value, to = words.Take("what to set it to")](Run&) { value.set(to); };
    });
    language.AddCommand("load SCENE", [](Words& words) -> Action {
        return [name = words.Take("a scene")](Run& run) {
            scene::Load(name);
            // One frame passes in the new scene before the next line of the script runs.
            run.Step();
        };
    });
    language.AddCommand("restart", [](Words&) -> Action { return &Run::Restart; });
}

}  // namespace

void AddBasicWords(Language& language) {
    AddChecks(language);
    AddStaging(language);
    language.AddValue("time", Value::Of(&Clock::time));
    language.AddValue("timeScale",
                      Value::Of([] { return Clock::timeScale(); }, [](float to) { Clock::timeScale(to); }));
    language.AddValue("objects", Value::Of([] { return scene::statistics().objects; }));
    language.AddValue("language",
                      {[] { return services::strings().languages()[services::strings().selected()]; }, SelectLanguage});
    // The sound's name is bound while the script is read; the mixer is asked for the count anew at
    // each reading.
    language.AddValues("played:SOUND", [](const std::string& name) {
        return Value::Of([name] { return audio::mixer().TimesPlayed(name); });
    });
}

}  // namespace playtest
