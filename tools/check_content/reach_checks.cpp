/*
 * Works out how a player meets each component, popup, effect and story command, and reports what
 * nothing explains. `ReadSources` gathers names from the code line by line with patterns;
 * `ContentReach` follows names from code, tables and settings through the documents that the game
 * can load. `SortReach` joins the two, repeating its passes because code makes templates and
 * templates name functions, and `CheckReach` turns the leftovers and the outdated marks into
 * findings. Evidence is tried before marks, so a mark explains only what is otherwise missing.
 */
#include "check_content/reach_checks.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "battle_ui/popup/base_popup.h"
#include "dungeon/story/components.h"
#include "foundation/table/data_table.h"
#include "heroes/effects/fx_pool.h"
#include "platform/animation/state_machine.h"
#include "platform/content/document.h"
#include "platform/content/templates.h"
#include "platform/core/process_state.h"
#include "platform/levelgen/level_flow.h"
#include "platform/services/settings.h"

namespace check {
namespace {

constexpr std::string_view kPopupBase = "BasePopup";
// A popup's template lies at this folder plus its type name, and an effect's at the next one plus
// its enumerator's name; the two have to match for the reach to be followed.
constexpr std::string_view kPopupFolder = "popups/";
constexpr std::string_view kEffectFolder = "effects/";

/// Keeps the first place of each name, and every place with the function around it.
struct Noter {
    // Held by reference, so a `Noter` lives no longer than the line that is being read.
    CodeNames& code;
    const std::string& where;
    const std::string& function;

    void operator()(std::map<std::string, std::string>& names, const std::string& name) const {
        // `emplace` leaves an earlier entry alone, so the order in which files are read decides
        // the first place.
        names.emplace(name, where);
        code.sites[name].emplace_back(where, function);
    }
    void Literal(const std::string& name) const { code.literalSites[name].emplace_back(where, function); }
};

// Each pattern works on one line, and a name is put down to the last definition seen above it in
// the same file. Before the first definition the function is empty, which `SortReach` takes as
// met.
void ReadSource(CodeNames& code, const std::string& file, const std::string& text) {
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    // A scene singleton's `Instance()` makes it when the scene has none.
    static const std::regex added(R"(AddComponent<(\w+)>|(\w+)::Instance\(\))");
    static const std::regex enumerator(R"(::(\w+))");
    // Gives the function and its type argument: `Open<Shop>(` gives `Open` and `Shop`.
    static const std::regex instantiated(R"((\w+)<(\w+)>\()");
    // Taken at its word boundary, so that a call given to another call, `Start(Move())`, is seen too.
    static const std::regex call(R"(\b(\w+)\()");
    static const std::regex memberAddress(R"(&(?:\w+::)+(\w+)\b)");
    // A definition begins at the line's start with its return type: `void Class::Name(...) {`.
    static const std::regex definition(R"(^(?:[\w:<>,\*&]+\s+)+(?:\w+::)*(\w+)\([^;]*$)");
    const bool isHeader = file.ends_with(".h");
    std::istringstream lines(text);
    std::string line;
    std::string enclosing;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = fmt::format("{}:{}", file, number);
        std::smatch defined;
        const bool defines = std::regex_search(line, defined, definition);
        // `void KeepPictures(std::string folder) {` gives `KeepPictures`. An indented line, or one
        // with a semicolon after the bracket, is no definition, so ordinary calls leave the name
        // alone.
        if (defines) enclosing = defined[1];
        const auto each = [&](const std::regex& pattern, auto&& take) {
            for (auto match = std::sregex_iterator(line.begin(), line.end(), pattern); match != std::sregex_iterator();
                 ++match) {
                take(*match);
            }
        };
        const Noter note{code, where, enclosing};
        each(literal, [&](const std::smatch& m) {
            static const std::regex identifier(R"(\w+)");
            // Every literal is kept to be looked up as an address, but only one that is a plain
            // identifier also gets a site, since it may be a popup's name.
            code.literals.insert(m[1]);
            if (std::regex_match(m[1].first, m[1].second, identifier)) note.Literal(m[1]);
        });
        // Only one of the two groups matches: `AddComponent<Camera>` fills the first,
        // `InGameManager::Instance()` the second.
        each(added, [&](const std::smatch& m) { note(code.added, m[1].matched ? m[1] : m[2]); });
        // A `case` label or a comparison tests for a kind that something else makes; it makes none, though the
        // statement after it may.
        static const std::regex testedFor(R"(\bcase\s+[\w:]+\s*:(?!:)|[=!]=\s*[\w:]+)");
        // From `case Kind::Fire: Make(Kind::Ice);` this leaves ` Make(Kind::Ice);`, so only `Ice`
        // is noted. The iterators below point into this string, so it has to live through the
        // loop.
        const std::string unlabelled = std::regex_replace(line, testedFor, "");
        for (auto match = std::sregex_iterator(unlabelled.begin(), unlabelled.end(), enumerator);
             match != std::sregex_iterator(); ++match) {
            note(code.enumerators, (*match)[1]);
        }
        each(instantiated, [&](const std::smatch& m) {
            // The type named in a call of one of these is not counted as made; any other template
            // call counts.
            static const std::set<std::string> notMaking{"Add",
                                                         "Inherit",
                                                         "Of",
                                                         "GetComponent",
                                                         "GetComponents",
                                                         "GetComponentInChildren",
                                                         "As",
                                                         "GetComponentsInChildren"};
            if (!notMaking.contains(m[1])) note(code.instantiated, m[2]);
        });
        const auto calls = [&](const std::smatch& m) {
            // The name in its own definition looks like a call and is left out, or every function
            // would seem to be called.
            if (defines && m[1] == enclosing) return;
            code.called.emplace(m[1], where);
            code.callers[m[1]].emplace_back(where, enclosing);
        };
        // A header declares what a source file calls. A member's address given to an event is a call wherever it is
        // taken; one described as a command is called only by the content that names it.
        if (!isHeader) each(call, calls);
        if (line.find("Command(") == std::string::npos) each(memberAddress, calls);
    }
}

/// Every scalar in a document, map keys included, but for the addresses of meshes and clips, which may be spelled as
/// a template is.
void Scalars(const Node& node, std::vector<std::string>& out) {
    static const std::set<std::string, std::less<>> kOtherKinds{"mesh", "model", "clip"};
    switch (node.kind()) {
        case Node::Kind::Scalar: out.push_back(node.text()); break;
        case Node::Kind::List:
            for (const Node& item : node.items()) Scalars(item, out);
            break;
        case Node::Kind::Map:
            for (const auto& [key, value] : node.entries()) {
                out.push_back(key);
                // Only a plain value under such a key is left out; a map or list there is still
                // walked, and the key itself is always kept.
                if (!(kOtherKinds.contains(key) && value.IsScalar())) Scalars(value, out);
            }
            break;
        case Node::Kind::Null: break;
    }
}

/// The component types that a document places, with the first place of each.
void Placed(const Node& node, std::map<std::string, std::string>& out) {
    if (node.IsList()) {
        for (const Node& item : node.items()) Placed(item, out);
    } else if (node.IsMap()) {
        for (const auto& [key, value] : node.entries()) {
            if (key == "components" && value.IsMap()) {
                for (const auto& [type, fields] : value.entries()) {
                    // `remove` takes away what a base placed.
                    if (!(fields.IsScalar() && fields.text() == "remove"))
                        out.emplace(type, fields.source().ToString());
                }
            }
            // Goes on below `components` as well, so that what is nested in a component's fields
            // is found too.
            Placed(value, out);
        }
    }
}

/// The documents that the game loads, and what can be reached from the scenes, the tables and the code.
class ContentReach {
public:
    explicit ContentReach(const CodeNames& code) : m_code(code) {
        // The documents must be listed before the first visit, because `Visit` queues only what is
        // in the list.
        ListDocuments();
        for (const std::string& literal : code.literals) Visit(literal);
        for (const std::string& table : content::Addresses(DataTable::kKind)) {
            std::ifstream file(content::Require(DataTable::kKind, table).path);
            std::string cell;
            // Splitting at commas leaves a row's last cell joined to the next row's first: `a,b`
            // over `c,d` gives `a`, `b` and `c` together, then `d`. Splitting again at line ends
            // parts them.
            while (std::getline(file, cell, ',')) {
                std::istringstream rows(cell);
                for (std::string part; std::getline(rows, part);) Visit(part);
            }
        }
        // The advertisements are templates that the shipped settings name.
        const ServiceSettings shipped = ServiceSettings::Load();
        for (const std::string* placement : {&shipped.interstitialPlacement, &shipped.rewardedPlacement}) {
            Visit(*placement);
        }
        Settle();
    }

    /// What one template reaches by itself, with nothing that code names.
    ContentReach(const CodeNames& code, const std::string& address) : m_code(code) {
        // Its own map of documents starts unseen, so the template is followed afresh whatever the
        // main reach has met.
        ListDocuments();
        Add(address);
    }

    /// Visits the template at the address and all that it reaches.
    void Add(const std::string& address) {
        Visit(std::string(content::kTemplateKind.folder) + "/" + address, true);
        Settle();
    }

    bool HasTemplate(std::string_view address) const {
        return m_documents.contains(std::string(content::kTemplateKind.folder) + "/" + std::string(address));
    }
    bool Names(const std::string& scalar) const { return m_scalars.contains(scalar); }
    const std::map<std::string, std::string>& placed() const { return m_placed; }
    /// Grows whenever a visit finds something new.
    size_t size() const { return m_scalars.size() + m_placed.size(); }

private:
    static inline const AssetKind* const kKinds[] = {&content::kTemplateKind, &content::kSceneKind, &LevelFlow::kKind,
                                                     &StateMachine::kKind};

    void ListDocuments() {
        for (const AssetKind* kind : kKinds) {
            for (const std::string& address : content::Addresses(*kind)) m_documents[Key(*kind, address)] = {};
        }
    }

    static std::string Key(const AssetKind& kind, std::string_view address) {
        return fmt::format("{}/{}", kind.folder, address);
    }

    /// A text that names a document, either by its address or, where parameters fill it in, by a pattern.
    void Visit(const std::string& text, bool whole = false) {
        const std::string_view trimmed = text;
        // Beyond 200 characters a text is never taken as an address, which also bounds the pattern
        // built below.
        if (trimmed.empty() || trimmed.size() > 200) return;
        if (trimmed.find("${") != std::string::npos) {
            // Each parameter stands for one step of a path.
            std::string pattern = "(.*/)?";
            for (size_t i = 0; i < text.size(); ++i) {
                if (text.compare(i, 2, "${") == 0 && text.find('}', i) != std::string::npos) {
                    pattern += "[^/]+";
                    // Moves to the closing brace, and the loop's own step passes it. A `${`
                    // without one is escaped like any other sign.
                    i = text.find('}', i);
                } else if (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '/' || text[i] == '_') {
                    pattern += text[i];
                } else {
                    pattern += std::string("\\") + text[i];
                }
            }
            const std::regex matching(pattern);
            for (auto& [key, state] : m_documents) {
                if (!state.seen && std::regex_match(key, matching)) Queue(key);
            }
            return;
        }
        if (whole) {
            if (m_documents.contains(text)) Queue(text);
            return;
        }
        // A bare text does not say its kind, so it is tried under each folder and may queue more
        // than one document.
        for (const AssetKind* kind : kKinds) {
            const std::string key = Key(*kind, text);
            if (m_documents.contains(key)) Queue(key);
        }
    }

    void Queue(const std::string& key) {
        auto& state = m_documents.at(key);
        // Marked when queued and not when read, so templates that name each other are each read
        // once and `Settle` comes to an end.
        if (std::exchange(state.seen, true)) return;
        m_queue.push_back(key);
    }

    void Settle() {
        while (!m_queue.empty()) {
            const std::string key = m_queue.back();
            m_queue.pop_back();
            // The test for the slash keeps a folder apart from one whose name only begins the same
            // way.
            const auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const AssetKind* each) {
                return key.starts_with(each->folder) && key[each->folder.size()] == '/';
            });
            if (found == std::end(kKinds)) throw std::runtime_error(fmt::format("{} lies in no content folder", key));
            const AssetKind* kind = *found;
            const Node document = content::ReadDocument(content::Require(*kind, key.substr(kind->folder.size() + 1)));
            std::vector<std::string> scalars;
            Scalars(document, scalars);
            // A state machine's document is followed for the names in it, but nothing in it is
            // taken as a placed component.
            if (kind != &StateMachine::kKind) Placed(document, m_placed);
            for (std::string& scalar : scalars) {
                Visit(scalar);
                // A clip event or a button names its operation first and its argument after it: "OnAniLastAttack 185".
                if (const size_t space = scalar.find(' '); space != std::string::npos && space > 0)
                    m_scalars.insert(scalar.substr(0, space));
                // Moved last, because the visit and the split above still read the text. After a
                // split, both the operation and the whole text are kept.
                m_scalars.insert(std::move(scalar));
            }
        }
    }

    struct State {
        bool seen = false;
    };

    const CodeNames& m_code;
    std::map<std::string, State> m_documents;
    std::vector<std::string> m_queue;
    std::set<std::string> m_scalars;
    std::map<std::string, std::string> m_placed;
};

bool IsPopup(const TypeInfo& info) {
    return std::find(info.bases.begin(), info.bases.end(), kPopupBase) != info.bases.end();
}

template <class Names>
const std::string* Find(const Names& names, const std::string& name) {
    const auto found = names.find(name);
    return found != names.end() ? &found->second : nullptr;
}

}  // namespace

CodeNames ReadSources(const std::vector<std::pair<std::string, std::string>>& files) {
    CodeNames code;
    for (const auto& [file, text] : files) ReadSource(code, file, text);
    return code;
}

CodeNames ReadSources(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        const std::string relative = std::filesystem::relative(path, folder).generic_string();
        // What is made only in this folder does not count as met by a player.
        if (relative.starts_with("dev_components/")) continue;
        std::ifstream file(path);
        files.emplace_back(relative, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    // The file system lists files in no set order; sorting keeps the first place of each name the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return ReadSources(files);
}

// Sorts each thing by the first explanation that holds. Code and content come first, repeated
// until nothing new turns up, then bases, then marks, and at last the list of awaited content. The
// order matters: later stages take only what is still missing, so a mark applied earlier would
// hide real use.
std::vector<Reached> SortReach(const CodeNames& code) {
    ContentReach reach(code);
    using How = Reached::How;
    // A function makes what a player meets when something calls it or content names it; what only a function that
    // nothing calls makes is never met. One step is enough to tell an opener that nothing calls.
    const auto functionMet = [&](const std::string& function) {
        // Code outside any function counts as met, since no caller can be asked for.
        if (function.empty() || reach.Names(function)) return true;
        const auto calls = code.callers.find(function);
        // A call from within itself is no proof, so a function whose only caller is itself stays
        // unmet.
        return calls != code.callers.end() && std::any_of(calls->second.begin(), calls->second.end(),
                                                          [&](const auto& call) { return call.second != function; });
    };
    // Gives the first site whose function is met. A name that the code does mention, but only in
    // functions that are not met, gives nothing.
    const auto byCode = [&](const std::map<std::string, std::string>& names,
                            const std::string& name) -> std::optional<std::string> {
        const std::string* first = Find(names, name);
        if (!first) return std::nullopt;
        const auto sites = code.sites.find(name);
        if (sites == code.sites.end()) return *first;
        for (const auto& [where, function] : sites->second) {
            if (functionMet(function)) return where;
        }
        return std::nullopt;
    };
    const auto byLiteral = [&](const std::string& name) -> std::optional<std::string> {
        if (!code.literals.contains(name)) return std::nullopt;
        const auto sites = code.literalSites.find(name);
        if (sites == code.literalSites.end()) return "named by code";
        for (const auto& [where, function] : sites->second) {
            if (functionMet(function)) return "named by code at " + where;
        }
        return std::nullopt;
    };

    // Effects and popups are made by code from templates by their names, so they widen what can be reached.
    std::vector<Reached> effects;
    for (const Enumerator& kind : Enumerators<Fx_Pool::EffectType>()) {
        if (kind.name != "Max") effects.push_back({"effect", std::string(kind.name)});
    }
    for (const Enumerator& shape : Enumerators<Fx_Pool::eFxAimType>()) {
        // The shapes are not listed themselves; they only add what their templates reach.
        if (byCode(code.enumerators, std::string(shape.name))) reach.Add(std::string(kEffectFolder) + shape.name);
    }
    std::vector<Reached> popups;
    std::vector<Reached> components;
    const std::vector<const ComponentType*> types = Global<ComponentRegistry>().Types();
    std::map<std::string, const TypeInfo*> infos;
    for (const ComponentType* type : types) {
        infos[type->info.name] = &type->info;
        (IsPopup(type->info) ? popups : components)
            .push_back({IsPopup(type->info) ? "popup" : "component", type->info.name});
    }
    // What code makes widens what content reaches, and what content reaches names more functions that make things.
    const auto madeByCode = [&](Reached& each) {
        // Something already explained gives false, which lets the passes below end.
        if (each.how != How::Missing) return false;
        const bool popup = each.kind == "popup";
        auto made = popup ? byCode(code.instantiated, each.name) : byCode(code.added, each.name);
        // A popup may also be opened by its name in a string, tried only when no template call
        // explains it.
        if (!made && popup) made = byLiteral(each.name);
        if (!made) return false;
        each = {each.kind, each.name, How::Code, *made};
        if (popup) reach.Add(std::string(kPopupFolder) + each.name);
        return true;
    };
    // One popup can lead to another: once it is met, its template may name a function,
    // `functionMet` then accepts that function, and what it makes is found in the next pass. So
    // all lists are gone through again until a pass finds nothing new.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::vector<Reached>* list : {&components, &popups}) {
            // `|=` still calls `madeByCode` when `grew` is already true, where `||` would skip the
            // rest.
            for (Reached& each : *list) grew |= madeByCode(each);
        }
        for (Reached& effect : effects) {
            if (effect.how != How::Missing) continue;
            if (const auto where = byCode(code.enumerators, effect.name)) {
                effect = {effect.kind, effect.name, How::Code, *where};
                grew = true;
            }
        }
        for (Reached& effect : effects) {
            if (effect.how == How::Missing && reach.Names(effect.name))
                effect = {effect.kind, effect.name, How::Content};
            const std::string address = std::string(kEffectFolder) + effect.name;
            if (effect.how != How::Missing && reach.HasTemplate(address)) {
                const size_t before = reach.size();
                reach.Add(address);
                // `Add` runs again in each pass, so only a real growth counts; otherwise the loop
                // would never end.
                grew |= reach.size() != before;
            }
        }
    }

    const auto placedWhere = [&](const std::string& name) { return Find(reach.placed(), name); };
    // Waits for the passes to finish, so that `placed` holds all that was reached. Something both
    // made by code and placed stays with code.
    for (std::vector<Reached>* list : {&components, &popups}) {
        for (Reached& each : *list) {
            if (each.how != How::Missing) continue;
            if (const std::string* where = placedWhere(each.name)) each = {each.kind, each.name, How::Content, *where};
        }
    }
    for (Reached& effect : effects) {
        if (effect.how == How::Content && effect.where.empty()) effect.where = "named by content";
        const std::string_view never = Fx_Pool::NeverShown(*ParseEnum<Fx_Pool::EffectType>(effect.name));
        if (effect.how == How::Missing && !never.empty())
            effect = {effect.kind, effect.name, How::NeverPlaced, std::string(never)};
    }

    // A base is met where a type that inherits it is; the marks come last, for what nothing else explains.
    const auto met = [&](const std::string& name) {
        for (const std::vector<Reached>* list : {&components, &popups}) {
            for (const Reached& each : *list) {
                if (each.name == name) return each.how != How::Missing;
            }
        }
        return false;
    };
    for (std::vector<Reached>* list : {&components, &popups}) {
        for (Reached& each : *list) {
            if (each.how != How::Missing) continue;
            const TypeInfo& info = *infos.at(each.name);
            for (const auto& [name, other] : infos) {
                // A type names its bases, not the types that inherit it, so each type is searched
                // for this one among its bases.
                if (std::find(other->bases.begin(), other->bases.end(), each.name) != other->bases.end() && met(name)) {
                    each = {each.kind, each.name, How::Base, name};
                    break;
                }
            }
            if (each.how != How::Missing) continue;
            if (!info.madeByCode.empty()) each = {each.kind, each.name, How::Code, info.madeByCode};
            // Comes second, so a type with both marks ends as never placed.
            if (!info.neverPlaced.empty()) each = {each.kind, each.name, How::NeverPlaced, info.neverPlaced};
        }
    }
    // The parts of a panel that nothing opens are never met either, for the same reason.
    for (const Reached& popup : popups) {
        const std::string address = std::string(kPopupFolder) + popup.name;
        if (popup.how != How::NeverPlaced || !reach.HasTemplate(address)) continue;
        // A separate reach follows this panel's template alone, so that `placed` tells the parts
        // of this panel and no others. The marks have to be set by now, since they make a popup
        // `NeverPlaced`.
        const ContentReach panel(code, address);
        for (Reached& each : components) {
            if (each.how == How::Missing && Find(panel.placed(), each.name)) {
                each = {each.kind, each.name, How::NeverPlaced,
                        fmt::format("only on the panel {}, which is never met: {}", popup.name, popup.where)};
            }
        }
    }

    ComponentRegistry story;
    RegisterStory(story);
    std::vector<Reached> commands;
    std::set<std::string> listed;
    for (const ComponentType* type : story.Types()) {
        for (const TypeInfo::Command& command : type->info.commands) {
            const std::string name(command.name);
            if (!listed.insert(name).second) continue;
            Reached each{"story command", name};
            if (reach.Names(name)) {
                each.how = How::Content;
                each.where = "called by content";
            }
            commands.push_back(each);
        }
    }
    // Code calls a command when a function that is no command calls it, or a command that is itself met.
    const auto commandMet = [&](const std::string& name) -> std::optional<bool> {
        for (const Reached& each : commands) {
            if (each.name == name) return each.how != How::Missing;
        }
        // Tells a plain function from a command; the loop below takes a plain function as met.
        return std::nullopt;
    };
    // If content calls one command, that one calls a second and the second a third, the third may
    // need a further pass, depending on their order in the list.
    for (bool grew = true; grew;) {
        grew = false;
        for (Reached& each : commands) {
            const auto calls = code.callers.find(each.name);
            if (each.how != How::Missing || calls == code.callers.end()) continue;
            for (const auto& [where, caller] : calls->second) {
                if (caller == each.name || !commandMet(caller).value_or(true)) continue;
                each = {each.kind, each.name, How::Code, where};
                grew = true;
                break;
            }
        }
    }

    for (std::vector<Reached>* list : {&components, &popups, &effects, &commands}) {
        for (Reached& each : *list) {
            // An entry of the list is the kind, a space and the name, as in `story command`
            // followed by the command's name.
            const std::string named = each.kind + " " + each.name;
            if (each.how == How::Missing &&
                std::find(kAwaitingContent.begin(), kAwaitingContent.end(), named) != kAwaitingContent.end()) {
                each.how = How::Awaiting;
            }
        }
    }
    std::vector<Reached> all;
    for (std::vector<Reached>* list : {&components, &popups, &effects, &commands}) {
        std::sort(list->begin(), list->end(), [](const Reached& a, const Reached& b) { return a.name < b.name; });
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

// Reports three things: what is still missing, marks that the sorting contradicts, and listed
// entries that are no longer awaited.
void CheckReach(Findings& findings, const CodeNames& code) {
    const std::vector<Reached> sorted = SortReach(code);
    for (const Reached& each : sorted) {
        if (each.how != Reached::How::Missing) continue;
        findings.AddLine(
            fmt::format("{} {}: no content that a player reaches uses it, and no mark says why", each.kind, each.name));
    }
    // A mark holds only while nothing else explains the thing: one that the game meets after all loses its mark.
    const auto sortedAs = [&](const std::string& name, bool effect) -> const Reached* {
        // An effect may share a name with a component, so the kind is compared too. Components and
        // popups come before story commands in `sorted`, so a shared name finds the type first.
        const auto found = std::find_if(sorted.begin(), sorted.end(), [&](const Reached& each) {
            return each.name == name && (each.kind == "effect") == effect;
        });
        return found != sorted.end() ? &*found : nullptr;
    };
    const auto stale = [&](const Reached& each, std::string_view mark) {
        findings.AddLine(fmt::format("{} {} is marked as {}, yet it is {} ({}): take the mark off", each.kind,
                                     each.name, mark, each.how == Reached::How::Base ? "a base" : "met", each.where));
    };
    for (const ComponentType* type : Global<ComponentRegistry>().Types()) {
        const Reached* each = sortedAs(type->info.name, false);
        if (!each) continue;
        // `Code` is left out here, because it is the very result of a `made by code` mark; for
        // `never placed` it is a contradiction and is added below.
        const bool met = each->how == Reached::How::Content || each->how == Reached::How::Base;
        if (!type->info.neverPlaced.empty() && (met || each->how == Reached::How::Code)) stale(*each, "never placed");
        if (!type->info.madeByCode.empty() && met) stale(*each, "made by code");
    }
    for (const Enumerator& kind : Enumerators<Fx_Pool::EffectType>()) {
        if (kind.name == "Max" || Fx_Pool::NeverShown(*ParseEnum<Fx_Pool::EffectType>(kind.name)).empty()) continue;
        const Reached* each = sortedAs(std::string(kind.name), true);
        // A mark that explains the effect leaves it `NeverPlaced`; any other result means that
        // code or content uses it.
        if (each && each->how != Reached::How::NeverPlaced) stale(*each, "never shown");
    }
    for (const std::string_view awaited : kAwaitingContent) {
        const bool stillAwaited = std::any_of(sorted.begin(), sorted.end(), [&](const Reached& each) {
            return each.how == Reached::How::Awaiting && each.kind + " " + each.name == awaited;
        });
        // Holds too when the entry names nothing that was sorted, as after a rename.
        if (!stillAwaited) findings.AddLine(fmt::format("{} awaits content no longer: take it off the list", awaited));
    }
}

}  // namespace check
