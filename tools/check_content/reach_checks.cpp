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
constexpr std::string_view kPopupFolder = "popups/";
constexpr std::string_view kEffectFolder = "effects/";

void Note(std::map<std::string, std::string>& names, std::string name, const std::string& where) {
    names.emplace(std::move(name), where);
}

void ReadSource(CodeNames& code, const std::string& file, const std::string& text) {
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    // A scene singleton's `Instance()` makes it when the scene has none.
    static const std::regex added(R"(AddComponent<(\w+)>|(\w+)::Instance\(\))");
    static const std::regex enumerator(R"(::(\w+))");
    static const std::regex instantiated(R"((\w+)<(\w+)>\()");
    static const std::regex call(R"((?:^|[^:\w])(\w+)\()");
    // A definition begins at the line's start with its return type: `void Class::Name(...) {`.
    static const std::regex definition(R"(^(?:[\w:<>,\*&]+\s+)+(?:\w+::)*(\w+)\([^;]*$)");
    const bool isHeader = file.ends_with(".h");
    std::istringstream lines(text);
    std::string line;
    std::string enclosing;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = fmt::format("{}:{}", file, number);
        if (std::smatch m; std::regex_search(line, m, definition)) enclosing = m[1];
        const auto each = [&](const std::regex& pattern, auto&& take) {
            for (auto match = std::sregex_iterator(line.begin(), line.end(), pattern); match != std::sregex_iterator();
                 ++match) {
                take(*match);
            }
        };
        each(literal, [&](const std::smatch& m) { code.literals.insert(m[1]); });
        each(added, [&](const std::smatch& m) { Note(code.added, m[1].matched ? m[1] : m[2], where); });
        // A `case` label or a comparison tests for a kind that something else makes; it makes none, though the
        // statement after it may.
        static const std::regex testedFor(R"(\bcase\s+[\w:]+\s*:(?!:)|[=!]=\s*[\w:]+)");
        const std::string unlabelled = std::regex_replace(line, testedFor, "");
        for (auto match = std::sregex_iterator(unlabelled.begin(), unlabelled.end(), enumerator);
             match != std::sregex_iterator(); ++match) {
            Note(code.enumerators, (*match)[1], where);
        }
        each(instantiated, [&](const std::smatch& m) {
            static const std::set<std::string> notMaking{"Add",
                                                         "Inherit",
                                                         "Of",
                                                         "GetComponent",
                                                         "GetComponents",
                                                         "GetComponentInChildren",
                                                         "As",
                                                         "GetComponentsInChildren"};
            if (!notMaking.contains(m[1])) Note(code.instantiated, m[2], where);
        });
        // A header declares what a source file calls.
        if (!isHeader) {
            each(call, [&](const std::smatch& m) {
                Note(code.called, m[1], where);
                code.callers[m[1]].emplace_back(where, enclosing);
            });
        }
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
            Placed(value, out);
        }
    }
}

/// The documents that the game loads, and what can be reached from the scenes, the tables and the code.
class ContentReach {
public:
    explicit ContentReach(const CodeNames& code) : m_code(code) {
        for (const AssetKind* kind : kKinds) {
            for (const std::string& address : content::Addresses(*kind)) m_documents[Key(*kind, address)] = {};
        }
        for (const std::string& literal : code.literals) Visit(literal);
        for (const std::string& table : content::Addresses(DataTable::kKind)) {
            std::ifstream file(content::Require(DataTable::kKind, table).path);
            std::string cell;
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

private:
    static inline const AssetKind* const kKinds[] = {&content::kTemplateKind, &content::kSceneKind, &LevelFlow::kKind,
                                                     &StateMachine::kKind};

    static std::string Key(const AssetKind& kind, std::string_view address) {
        return fmt::format("{}/{}", kind.folder, address);
    }

    /// A text that names a document, either by its address or, where parameters fill it in, by a pattern.
    void Visit(const std::string& text, bool whole = false) {
        const std::string_view trimmed = text;
        if (trimmed.empty() || trimmed.size() > 200) return;
        if (trimmed.find("${") != std::string::npos) {
            // Each parameter stands for one step of a path.
            std::string pattern = "(.*/)?";
            for (size_t i = 0; i < text.size(); ++i) {
                if (text.compare(i, 2, "${") == 0 && text.find('}', i) != std::string::npos) {
                    pattern += "[^/]+";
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
        for (const AssetKind* kind : kKinds) {
            const std::string key = Key(*kind, text);
            if (m_documents.contains(key)) Queue(key);
        }
    }

    void Queue(const std::string& key) {
        auto& state = m_documents.at(key);
        if (std::exchange(state.seen, true)) return;
        m_queue.push_back(key);
    }

    void Settle() {
        while (!m_queue.empty()) {
            const std::string key = m_queue.back();
            m_queue.pop_back();
            const auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const AssetKind* each) {
                return key.starts_with(each->folder) && key[each->folder.size()] == '/';
            });
            if (found == std::end(kKinds)) throw std::runtime_error(fmt::format("{} lies in no content folder", key));
            const AssetKind* kind = *found;
            const Node document = content::ReadDocument(content::Require(*kind, key.substr(kind->folder.size() + 1)));
            std::vector<std::string> scalars;
            Scalars(document, scalars);
            if (kind != &StateMachine::kKind) Placed(document, m_placed);
            for (std::string& scalar : scalars) {
                Visit(scalar);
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
        if (relative.starts_with("dev_components/")) continue;
        std::ifstream file(path);
        files.emplace_back(relative, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    std::sort(files.begin(), files.end());
    return ReadSources(files);
}

std::vector<Reached> SortReach(const CodeNames& code) {
    ContentReach reach(code);
    using How = Reached::How;
    const auto byCode = [&](const std::map<std::string, std::string>& names, const std::string& name) {
        const std::string* where = Find(names, name);
        return where ? std::optional(*where) : std::nullopt;
    };

    // Effects and popups are made by code from templates by their names, so they widen what can be reached.
    std::vector<Reached> effects;
    for (const Enumerator& kind : Enumerators<Fx_Pool::EffectType>()) {
        if (kind.name == "Max") continue;
        Reached each{"effect", std::string(kind.name)};
        if (const auto where = byCode(code.enumerators, each.name)) each = {each.kind, each.name, How::Code, *where};
        effects.push_back(each);
    }
    for (const Enumerator& shape : Enumerators<Fx_Pool::eFxAimType>()) {
        if (code.enumerators.contains(std::string(shape.name))) reach.Add(std::string(kEffectFolder) + shape.name);
    }
    std::vector<Reached> popups;
    std::vector<Reached> components;
    const std::vector<const ComponentType*> types = Global<ComponentRegistry>().Types();
    for (const ComponentType* type : types) {
        const TypeInfo& info = type->info;
        Reached each{IsPopup(info) ? "popup" : "component", info.name};
        const auto made = IsPopup(info) ? byCode(code.instantiated, info.name) : byCode(code.added, info.name);
        const bool literal = code.literals.contains(info.name);
        if (made || (IsPopup(info) && literal)) {
            each.how = How::Code;
            each.where = made ? *made : "named by code";
            if (IsPopup(info)) reach.Add(std::string(kPopupFolder) + info.name);
        }
        (IsPopup(info) ? popups : components).push_back(each);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (Reached& effect : effects) {
            if (effect.how == How::Missing && reach.Names(effect.name))
                effect = {effect.kind, effect.name, How::Content};
            const std::string address = std::string(kEffectFolder) + effect.name;
            if (effect.how != How::Missing && reach.HasTemplate(address)) {
                const size_t before = reach.placed().size();
                reach.Add(address);
                grew |= reach.placed().size() != before;
            }
        }
    }

    const auto placedWhere = [&](const std::string& name) { return Find(reach.placed(), name); };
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
    std::map<std::string, const TypeInfo*> infos;
    for (const ComponentType* type : types) infos[type->info.name] = &type->info;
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
                if (std::find(other->bases.begin(), other->bases.end(), each.name) != other->bases.end() && met(name)) {
                    each = {each.kind, each.name, How::Base, name};
                    break;
                }
            }
            if (each.how != How::Missing) continue;
            if (!info.madeByCode.empty()) each = {each.kind, each.name, How::Code, info.madeByCode};
            if (!info.neverPlaced.empty()) each = {each.kind, each.name, How::NeverPlaced, info.neverPlaced};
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
        return std::nullopt;
    };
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

void CheckReach(Findings& findings, const CodeNames& code) {
    const std::vector<Reached> sorted = SortReach(code);
    for (const Reached& each : sorted) {
        if (each.how != Reached::How::Missing) continue;
        findings.AddLine(
            fmt::format("{} {}: no content that a player reaches uses it, and no mark says why", each.kind, each.name));
    }
    for (const std::string_view awaited : kAwaitingContent) {
        const bool stillAwaited = std::any_of(sorted.begin(), sorted.end(), [&](const Reached& each) {
            return each.how == Reached::How::Awaiting && each.kind + " " + each.name == awaited;
        });
        if (!stillAwaited) findings.AddLine(fmt::format("{} awaits content no longer: take it off the list", awaited));
    }
}

}  // namespace check
