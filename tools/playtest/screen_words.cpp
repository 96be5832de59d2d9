/*
 * Gives the script language its words for looking at the screen, as conditions, commands and
 * values. Conditions and commands take their arguments when the line is read but look objects up
 * only when they run, so a line can be read before its object exists. The conditions built here
 * answer with an empty string when they hold and otherwise with the reason why not.
 */
#include <iomanip>
#include <sstream>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "playtest/run.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

/// Of the object, or of the first descendant that has one.
template <class T>
Ref<T> ComponentOf(const std::string& name) {
    const Ref<T> component = Find(name)->GetComponentInChildren<T>();
    if (!component) throw Failure("{} has no {}", name, TypeName(typeid(T)));
    return component;
}

std::string TextOf(const std::string& name) {
    return ui::PlainText(ComponentOf<Text>(name)->text());
}

// One shown object among several of the same name is enough. A name that nothing has counts as not
// shown, so `hidden` holds for it.
bool AnyShown(const std::string& name) {
    return std::ranges::any_of(FindAll(name), IsShown);
}

template <class Get>
void AddObjectValues(Language& language, std::string usage, Get get) {
    // `[=]` copies the string behind the reference, so the value does not depend on the caller's
    // string living on.
    language.AddValues(std::move(usage),
                       [get](const std::string& name) { return Value::Of([=] { return get(name); }); });
}

void AddConditions(Language& language) {
    language.AddCondition("shown OBJECT", [](Words& words) -> Condition {
        return [name = words.Take("an object")] { return AnyShown(name) ? "" : name + " is not shown"; };
    });
    language.AddCondition("hidden OBJECT", [](Words& words) -> Condition {
        return [name = words.Take("an object")] { return AnyShown(name) ? name + " is shown" : ""; };
    });
    language.AddCondition("tappable OBJECT", [](Words& words) -> Condition {
        return [name = words.Take("an object")] {
            // The empty case is tested first because `Find` throws when nothing matches, while a
            // condition should give a reason that may still change.
            return FindAll(name).empty() ? name + " is not shown" : WhyNotTappable(Find(name));
        };
    });
    // Rewrites the line as a comparison of a value and has the language read that: `text Title
    // contains "New game"` becomes `"text:Title" contains "New game"`. Quoting both parts keeps
    // names and texts with spaces in one word. Without `contains` the texts must be equal.
    language.AddCondition("text OBJECT [contains] TEXT", [&language](Words& words) {
        std::ostringstream line;
        line << std::quoted("text:" + words.Take("an object"));
        line << (words.Skip("contains") ? " contains " : " == ");
        line << std::quoted(words.Take("a text"));
        Words comparison(line.str());
        return language.ReadCondition(comparison);
    });
    language.AddCondition("legible", [](Words&) -> Condition {
        // With no problems the joined text is empty, which means that the condition holds.
        return [] { return fmt::format("{}", fmt::join(TextProblems(), "\n  ")); };
    });
}

void AddCommands(Language& language) {
    language.AddCommand("shot FILE.png", [](Words& words) -> Action {
        return [name = words.Take("a file name")](Run& run) {
            run.Shot(name);
            run.InspectText();
        };
    });
    language.AddCommand("tree [OBJECT]", [](Words& words) -> Action {
        // `Take` is called only when a word is left, so its empty label never gets into a message.
        return [name = words.empty() ? "" : words.Take("")](Run&) {
            for (const Ref<SceneObject>& top : name.empty() ? scene::Roots() : std::vector{Find(name)}) {
                fmt::print("{}", DescribeTree(top));
            }
        };
    });
    language.AddCommand("place TEMPLATE [PARENT]", [](Words& words) -> Action {
        const std::string address = words.Take("a template");
        return [address, parent = words.empty() ? "" : words.Take("")](Run& run) {
            const Placement placement{parent.empty() ? nullptr : Find(parent)->transform()};
            // Switched on explicitly, so that the template itself may be inactive. The step then
            // gives the copy a frame before the next command.
            Instantiate(content::Load<SceneObject>(address), placement)->SetActive(true);
            run.Step();
        };
    });
}

}  // namespace

void AddScreenWords(Language& language) {
    using Name = const std::string&;
    AddConditions(language);
    AddCommands(language);
    AddObjectValues(language, "text:OBJECT", TextOf);
    AddObjectValues(language, "count:OBJECT", [](Name name) { return FindAll(name).size(); });
    AddObjectValues(language, "slider:OBJECT", [](Name name) { return ComponentOf<Slider>(name)->value(); });
    AddObjectValues(language, "fill:OBJECT", [](Name name) { return ComponentOf<Image>(name)->fillAmount(); });
    AddObjectValues(language, "interactable:OBJECT",
                    [](Name name) { return ComponentOf<Button>(name)->interactable(); });
    for (const int axis : {0, 1, 2}) {
        // The index picks both the letter and the coordinate: axis 1 makes `y:OBJECT`.
        AddObjectValues(language, fmt::format("{}:OBJECT", "xyz"[axis]),
                        [axis](Name name) { return Find(name)->transform()->position()[axis]; });
    }
}

}  // namespace playtest
