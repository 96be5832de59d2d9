#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/script.h"

namespace playtest {

class Run;

/// What a line does. The whole script is read into these before the game starts, so a misspelling fails at once.
using Action = std::function<void(Run& run)>;

/// Says why it does not hold; empty when it does.
using Condition = std::function<std::string()>;

/// Something that a script can print, compare and perhaps set. Texts that are numbers are compared as numbers.
struct Value {
    /// `Value::Of(&Clock::time)`, from a function that returns anything printable.
    template <class Get>
    static Value Of(Get get) {
        return {[get] { return fmt::format("{}", get()); }};
    }
    /// The same for a number that `set` may change.
    template <class Get, class Set>
    static Value Of(Get get, Set set) {
        return {Of(get).get, [set](const std::string& text) {
                    const std::optional<double> number = ParseNumber(text);
                    if (!number) throw Failure("'{}' is not a number", text);
                    set(static_cast<std::remove_cvref_t<decltype(get())>>(*number));
                }};
    }

    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

/// The vocabulary of playthroughs. Each topic adds its words from a file of its own, listed in `Language()`.
class Language {
public:
    Language();

    /// The first word of `usage` is the name. `read` takes the words after it.
    void AddCommand(std::string usage, std::function<Action(Words& words)> read);
    void AddCondition(std::string usage, std::function<Condition(Words& words)> read);
    void AddValue(std::string name, Value value);
    /// Values written as "name:argument", with a usage such as "count:OBJECT".
    void AddValues(std::string usage, std::function<Value(const std::string& argument)> make);

    Action ReadCommand(Words& words) const;
    /// A named condition, or "VALUE OPERATOR OPERAND".
    Condition ReadCondition(Words& words) const;
    Value ReadValue(Words& words) const;
    /// An optional "within SECONDS".
    static float ReadLimit(Words& words, float fallbackSeconds);

    /// Every usage, for `--help`.
    std::string Summary() const;

private:
    template <class Function>
    struct Entry {
        std::string usage;
        std::function<Function> make;
    };

    Value FindValue(const std::string& name) const;

    std::map<std::string, Entry<Action(Words&)>> m_commands;
    std::map<std::string, Entry<Condition(Words&)>> m_conditions;
    std::map<std::string, Entry<Value(const std::string&)>> m_values;
};

void AddBasicWords(Language& language);
void AddTouchWords(Language& language);
void AddScreenWords(Language& language);
void AddAccountWords(Language& language);
void AddFightWords(Language& language);
void AddDungeonWords(Language& language);
void AddServiceWords(Language& language);
void AddPopupWords(Language& language);
void AddMonkeyWords(Language& language);
void AddSoundWords(Language& language);
void AddNewcomerWords(Language& language);

}  // namespace playtest
