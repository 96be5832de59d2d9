/*
 * Builds a StateMachine from an animator's document and answers lookups on it. Load passes the
 * document to a Reader, which takes the parameters first, then the names of all states, and after
 * them the states' contents, the start and the ways out of any state, because each later part
 * refers to earlier ones by index. A motion is read as a tree: its leaves are clips, which
 * register in the machine's one target list, and its inner nodes choose among motions by a
 * parameter. EveryClipCalls walks the same trees.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "platform/content/document.h"

namespace {

constexpr float kDefaultFadeSeconds = 0.12f;

using Test = StateMachine::Condition::Test;
using Type = StateMachine::ParameterType;

// Searches the table in order and relies on Fail not returning, as there is no value to give for
// an unknown word.
template <class Value, size_t N>
Value Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view word, const Node& where) {
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    where.Fail(fmt::format("'{}' is not understood here", word));
}

// Splits at any run of white space, so extra blanks don't matter and empty text gives no words.
std::vector<std::string> Words(const Node& node) {
    std::istringstream text(node.text());
    return {std::istream_iterator<std::string>(text), {}};
}

float Number(const std::string& word, const Node& where) {
    return Node::Scalar(word, where.source()).As<float>();
}

class Reader {
public:
    explicit Reader(StateMachine& machine) : m_machine(machine) {}

    void Read(const Node& document) {
        document.AllowOnly({"parameters", "start", "states", "any"});
        for (const auto& [name, type] : document["parameters"].entries()) ReadParameter(name, type);
        for (const auto& [name, state] : document.Require("states").entries()) {
            if (!state) continue;  // an inherited state, dropped with ~
            const std::string path = fmt::format("{}.{}", StateMachine::kLayerName, name);
            // Both hashes are kept so that FindState can find "Run" by that name or as "Base
            // Layer.Run".
            m_machine.states.push_back({name, AnimationId(name).hash, AnimationId(path).hash});
        }
        if (m_machine.states.empty()) document.Fail("an animator needs a state");
        // A second pass, because a transition may lead to a state that stands further down. The
        // vector no longer grows here, so the references into it hold.
        for (StateMachine::State& state : m_machine.states) ReadState(state, document["states"][state.name]);
        // Without a start the index stays 0, the first state that was read.
        if (document["start"]) m_machine.start = StateIndex(document["start"].text(), document["start"]);
        for (const auto& [to, rule] : document["any"].entries()) {
            if (!rule) continue;
            m_machine.fromAnyState.push_back(ReadTransition(to, rule));
            // With nothing to test, such a transition would not depend on any parameter, so it is
            // refused even if it has an "at".
            if (m_machine.fromAnyState.back().conditions.empty()) rule.Fail("a way out of any state needs a condition");
        }
    }

private:
    void ReadParameter(const std::string& name, const Node& node) {
        constexpr std::pair<std::string_view, Type> kTypes[] = {
            {"bool", Type::Bool}, {"int", Type::Int}, {"float", Type::Float}, {"trigger", Type::Trigger}};
        // "float 1.5" gives the type Float and the first value 1.5; a type alone starts at 0.
        const std::vector<std::string> words = Words(node);
        if (words.empty() || words.size() > 2) node.Fail("expected a type, and perhaps a first value");
        m_machine.parameters.push_back({name, AnimationId(name).hash, Lookup(kTypes, words[0], node),
                                        words.size() > 1 ? Number(words[1], node) : 0.0f});
    }

    size_t ParameterIndex(std::string_view name, const Node& where) const {
        const std::optional<size_t> index = m_machine.FindParameter(AnimationId(name));
        if (!index) where.Fail(fmt::format("there is no parameter '{}'", name));
        return *index;
    }

    size_t StateIndex(std::string_view name, const Node& where) const {
        const std::optional<size_t> index = m_machine.FindState(AnimationId(name));
        if (!index) where.Fail(fmt::format("there is no state '{}'", name));
        return *index;
    }

    void ReadState(StateMachine::State& state, const Node& node) {
        state.motion =
            ReadMotion(node.IsMap() ? content::Without(node, {"loop", "final", "speedBy", "next"}) : node, {});
        if (!node.IsMap()) return;
        state.loops = node.Get("loop", false);
        state.isFinal = node.Get("final", false);
        if (const Node& by = node["speedBy"]) state.speedParameter = ParameterIndex(by.text(), by);
        const Node& next = node["next"];
        if (next.IsScalar())
            return state.transitions.push_back(ReadTransition(next.text(), Node::Map({}, next.source())));
        for (const auto& [to, rule] : next.entries()) {
            if (rule) state.transitions.push_back(ReadTransition(to, rule));
        }
    }

    /// `events` are those of the motions above this one, which every clip below them has.
    StateMachine::Motion ReadMotion(const Node& node, std::vector<Node> events) {
        StateMachine::Motion motion;
        if (node.IsMap()) {
            node.AllowOnly({"clip", "speed", "events", "select", "blend", "motions"});
            motion.speed = node.Get("speed", 1.0f);
            events.push_back(node["events"]);
        }
        // A leaf is either a bare address or a map with neither "select" nor "blend".
        if (!node.IsMap() || (!node["select"] && !node["blend"])) {
            const Node& address = node.IsMap() ? node.Require("clip") : node;
            if (!address) address.Fail("expected a clip");
            // All clips of the machine share one target list, so a pose has the same layout
            // whichever of them fills it.
            motion.clip.emplace(address.As<Asset<AnimationClip>>(), events, m_machine.targets);
            // ForEvents divides by the length, and so must not meet a zero.
            if (motion.clip->length() <= 0.0f) address.Fail("the clip has no length");
            return motion;
        }
        // If both keys are present, "blend" is the one that counts.
        motion.blends = static_cast<bool>(node["blend"]);
        const Node& by = node[motion.blends ? "blend" : "select"];
        motion.parameter = ParameterIndex(by.text(), by);
        for (const auto& [threshold, choice] : node.Require("motions").entries()) {
            motion.choices.push_back(ReadMotion(choice, events));
            motion.choices.back().threshold = Number(threshold, choice);
        }
        if (motion.choices.empty()) node.Fail("there are no motions to choose from");
        // Sorted as numbers, since as text "10" would come before "2". Motions with equal
        // thresholds may end up in either order.
        std::sort(motion.choices.begin(), motion.choices.end(),
                  [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
        return motion;
    }

    /// `to` may end in "#2", so that two ways can lead to one state.
    StateMachine::Transition ReadTransition(std::string_view to, const Node& rule) const {
        StateMachine::Transition transition{
            StateIndex(to.substr(0, to.find('#')), rule), {}, 0.0f, kDefaultFadeSeconds};
        // A rule that is no map is itself the condition, or the list of them.
        const Node& when = rule.IsMap() ? rule["when"] : rule;
        for (const Node& condition : when.IsScalar() ? std::span(&when, 1) : when.items()) {
            transition.conditions.push_back(ReadCondition(condition));
        }
        // This default has to be set before "at" is read, which may replace it. Without conditions
        // the state plays one full pass first; with them the transition may go at once, and "at:
        // 0.5" makes either wait for half a pass.
        if (transition.conditions.empty()) transition.earliest = 1.0f;
        if (rule.IsMap()) {
            rule.AllowOnly({"when", "at", "fade"});
            transition.earliest = rule.Get("at", transition.earliest);
            transition.fadeSeconds = rule.Get("fade", transition.fadeSeconds);
        }
        return transition;
    }

    StateMachine::Condition ReadCondition(const Node& node) const {
        constexpr std::pair<std::string_view, Test> kTests[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                                {"<", Test::Less},    {">", Test::Greater},
                                                                {"<=", Test::AtMost}, {">=", Test::AtLeast}};
        const std::vector<std::string> words = Words(node);
        // A name alone holds for any value but 0, and "not" before it turns that round. "combo >
        // 2" becomes the index of combo, Greater and 2.
        if (words.size() == 1) return {ParameterIndex(words[0], node), Test::NotEqual, 0.0f};
        if (words.size() == 2 && words[0] == "not") return {ParameterIndex(words[1], node), Test::Equal, 0.0f};
        if (words.size() != 3) node.Fail("expected a condition such as 'moving', 'not moving' or 'combo > 2'");
        return {ParameterIndex(words[0], node), Lookup(kTests, words[1], node), Number(words[2], node)};
    }

    StateMachine& m_machine;
};

// Every choice has to pass, since the parameter may pick any of them, and one clip without a
// matching event makes the whole motion fail.
bool AllCall(const StateMachine::Motion& motion, const std::vector<std::string_view>& anyOf) {
    if (!motion.clip) {
        return std::all_of(motion.choices.begin(), motion.choices.end(),
                           [&](const StateMachine::Motion& choice) { return AllCall(choice, anyOf); });
    }
    bool found = false;
    // Covers exactly one pass. The start is left out of the range, so it lies at -1 to let in an
    // event at 0 s; an event at the clip's end falls on 1, which is included.
    motion.clip->ForEvents(-1.0, 1.0, false, [&](const ClipEvent& event) {
        found = std::find(anyOf.begin(), anyOf.end(), event.command) != anyOf.end();
        // Returning false ends the walk at the first match, which also keeps `found` from being
        // overwritten by a later event.
        return !found;
    });
    return found;
}

}  // namespace

// The comparisons are exact, without a tolerance, also for equality between floats.
bool StateMachine::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
        case Test::AtMost: return actual <= value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

Asset<StateMachine> StateMachine::Load(const AssetFile& file) {
    auto machine = std::make_shared<StateMachine>();
    machine->address = file.address;
    Reader(*machine).Read(content::LoadDocument(kKind, file.address));
    return machine;
}

std::optional<size_t> StateMachine::FindParameter(AnimationId id) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id.hash) return i;
    }
    return std::nullopt;
}

// The index is the position in `states`, and the first match wins.
std::optional<size_t> StateMachine::FindState(AnimationId id) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameId == id.hash || states[i].pathId == id.hash) return i;
    }
    return std::nullopt;
}

bool StateMachine::EveryClipCalls(AnimationId state, const std::vector<std::string_view>& anyOf) const {
    const std::optional<size_t> index = FindState(state);
    // An unknown state gives false before the index is used.
    return index && AllCall(states[*index].motion, anyOf);
}
