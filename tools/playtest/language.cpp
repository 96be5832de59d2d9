/*
 * Turns the words of a script into functions to be run later. The constructor lets each topic fill
 * three maps, keyed by the start of a usage; ReadCommand finds the entry and lets its reader take
 * the operands, and readers call back into ReadCondition and ReadValue for theirs. Unknown names
 * are thrown while reading, whereas a value is fetched only when the finished function runs.
 */
#include "playtest/language.h"

namespace playtest {
namespace {

using Comparison = bool (*)(const std::string& actual, const std::string& wanted);

// Numbers if both sides parse, so 5 equals 5.0 and 10 is greater than 9, which as text it is not.
// With text on either side only == and != can hold; the orderings are false.
template <class Compare>
bool Compared(const std::string& actual, const std::string& wanted) {
    const std::optional<double> left = ParseNumber(actual);
    const std::optional<double> right = ParseNumber(wanted);
    if (left && right) return Compare()(*left, *right);
    constexpr bool kSuitsText = std::same_as<Compare, std::equal_to<>> || std::same_as<Compare, std::not_equal_to<>>;
    return kSuitsText && Compare()(actual, wanted);
}

Comparison FindComparison(const std::string& name) {
    static const std::map<std::string, Comparison> comparisons = {
        {"==", &Compared<std::equal_to<>>},
        {"!=", &Compared<std::not_equal_to<>>},
        {"<", &Compared<std::less<>>},
        {"<=", &Compared<std::less_equal<>>},
        {">", &Compared<std::greater<>>},
        {">=", &Compared<std::greater_equal<>>},
        {"contains",
         [](const std::string& actual, const std::string& part) { return actual.find(part) != actual.npos; }},
    };
    const auto found = comparisons.find(name);
    if (found == comparisons.end()) throw Failure("'{}' is none of == != < <= > >= contains", name);
    return found->second;
}

std::string FirstWord(const std::string& usage) {
    // Without a blank, find gives npos and substr returns the whole usage.
    return usage.substr(0, usage.find(' '));
}

/// "count:" of "count:Ghoul", and the whole of a name without an argument.
std::string FamilyOf(const std::string& name) {
    // The colon stays in the key, so a plain name and a family of the same name are two entries.
    const size_t colon = name.find(':');
    return colon == name.npos ? name : name.substr(0, colon + 1);
}

}  // namespace

Language::Language() {
    AddBasicWords(*this);
    AddTouchWords(*this);
    AddScreenWords(*this);
    AddAccountWords(*this);
    AddFightWords(*this);
    AddDungeonWords(*this);
    AddServiceWords(*this);
    AddPopupWords(*this);
    AddMonkeyWords(*this);
    AddSoundWords(*this);
    AddNewcomerWords(*this);
}

// The name is the key, so adding a name a second time replaces the first entry. The same goes for
// conditions and values.
void Language::AddCommand(std::string usage, std::function<Action(Words&)> read) {
    m_commands[FirstWord(usage)] = {usage, std::move(read)};
}

void Language::AddCondition(std::string usage, std::function<Condition(Words&)> read) {
    m_conditions[FirstWord(usage)] = {usage, std::move(read)};
}

void Language::AddValue(std::string name, Value value) {
    // A plain value is stored as a family whose argument is ignored, so that FindValue needs only
    // one path.
    AddValues(std::move(name), [value](const std::string&) { return value; });
}

void Language::AddValues(std::string usage, std::function<Value(const std::string&)> make) {
    m_values[FamilyOf(usage)] = {usage, std::move(make)};
}

Action Language::ReadCommand(Words& words) const {
    const std::string name = words.Take("a command");
    const auto command = m_commands.find(name);
    if (command == m_commands.end()) throw Failure("there is no command '{}'", name);
    Action action = command->second.make(words);
    // Words left over after the reader is done are an error, found before the game starts.
    words.RequireEnd();
    return action;
}

Condition Language::ReadCondition(Words& words) const {
    const std::string name = words.Take("a condition");
    // Named conditions win: a value of the same name could not be compared.
    if (const auto named = m_conditions.find(name); named != m_conditions.end()) return named->second.make(words);

    const Value value = FindValue(name);
    // Taken in a statement of its own, ahead of the operand in the capture below, to keep the
    // order of the line.
    const Comparison compare = FindComparison(words.Take("a comparison"));
    return [=, wanted = words.Take("something to compare with")]() -> std::string {
        // Only a Failure becomes a reason: `until` can go on waiting, while `expect` throws it at
        // once. Other exceptions pass through.
        try {
            const std::string actual = value.get();
            return compare(actual, wanted) ? "" : fmt::format("{} is {}", name, actual);
        } catch (const Failure& failure) {
            // What the value belongs to may yet appear.
            return failure.what();
        }
    };
}

Value Language::ReadValue(Words& words) const {
    return FindValue(words.Take("a value"));
}

Value Language::FindValue(const std::string& name) const {
    const auto found = m_values.find(FamilyOf(name));
    if (found == m_values.end()) throw Failure("there is no value '{}'", name);
    // What follows the key is the argument: "played:Hit" is found under "played:", and the 7
    // letters cut off leave "Hit". A plain name leaves an empty argument.
    return found->second.make(name.substr(found->first.size()));
}

float Language::ReadLimit(Words& words, float fallbackSeconds) {
    return words.Skip("within") ? words.TakeNumber("the time limit") : fallbackSeconds;
}

std::string Language::Summary() const {
    std::string summary;
    const auto list = [&](std::string_view heading, const auto& entries) {
        summary += fmt::format("{}:\n", heading);
        // The maps are sorted, so the usages come out in the order of their names, not in that of
        // their topics.
        for (const auto& [name, entry] : entries) summary += fmt::format("  {}\n", entry.usage);
    };
    list("Commands (and include FILE)", m_commands);
    list("Conditions (and VALUE == != < <= > >= contains OPERAND)", m_conditions);
    list("Values", m_values);
    return summary;
}

}  // namespace playtest
