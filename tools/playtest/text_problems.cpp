/*
 * Judges the texts on the screen and works out which of them are uncovered. Both public functions
 * walk the elements in the order of `CollectElements` and rely on later ones being drawn over
 * earlier ones. Each keeps a list of the texts met so far, from which a later graphic that blocks
 * touches removes those it covers. `TextProblems` also compares each new text with those still in
 * its list.
 */
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

constexpr float kSmallestSize = 30.0f;
constexpr float kInkHeight = 0.75f;  // ems above the base line
constexpr float kSlack = 2.0f;       // pixels

struct SeenText {
    const Text* text;
    Rect ink;
};

Rect InkOf(const Text& text) {
    const RectTransform& transform = *text.rectTransform();
    // Starts inside out, so that the first point sets both corners. Without glyphs it would stay
    // infinite, which is why both callers pass over such texts.
    Rect ink{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const TextLayout::Placed& placed : text.layout().glyphs) {
        // A glyph counts as a box as wide as its advance and 0.75 em high: at size 40 it reaches
        // 30 units above the base line. Anything below the line is not counted.
        for (const Vector2& corner : {Vector2(), Vector2(placed.glyph->advance, kInkHeight)}) {
            const Vector2 point(
                transform.TransformPoint({transform.rect().min + placed.pen + corner * placed.size, 0.0f}));
            ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
        }
    }
    return ink;
}

// Rectangles that do not meet give a negative size, which `HasArea` turns down.
Rect Common(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect) {
    return rect.size().x > kSlack && rect.size().y > kSlack;
}

// Gives the first fault that applies, so the order of the tests decides which one is reported.
// Empty means none.
std::string_view FaultOf(const Text& text, const Rect& ink, const Rect& clip) {
    const TextLayout& layout = text.layout();
    const std::string& shown = text.text();
    if (shown.find(":Null") != shown.npos) return "shows a string that is missing";
    if (shown.find("{0") != shown.npos || shown.find("{1") != shown.npos) return "shows an unfilled placeholder";
    if (std::ranges::any_of(layout.glyphs, [](const auto& placed) { return placed.glyph->missing; })) {
        return "has a character that no font has";
    }
    if (layout.overflows) return "overflows its rectangle";
    if (layout.splitsWord) return "splits a word";
    if (layout.size < kSmallestSize) return "is too small to read";
    // The ends of a list cut its rows as a matter of course.
    const bool cut = glm::any(glm::greaterThan(ink.size() - Common(ink, clip).size(), Vector2(kSlack)));
    // A loss of more than two pixels in width or height is a cut: of ink 100 wide, 97 left is a
    // fault and 98 is not.
    return cut && !text.GetComponentInParent<ScrollView>() ? "is cut off" : "";
}

}  // namespace

std::vector<std::string> TextProblems() {
    std::vector<ui::Element> elements;
    ui::CollectElements(elements);

    std::vector<std::string> problems;
    std::vector<SeenText> uncovered;
    for (const auto& [object, appearance] : elements) {
        const Graphic* graphic = object->FindComponent<Graphic>();
        // Fully transparent graphics are passed over before the covering test, so an invisible
        // touch blocker hides no text.
        if (!graphic || !graphic->enabled() || graphic->color().a == 0.0f || !IsShown(object)) continue;
        // This comes before the graphic's own text is added, or a text that blocks touches would
        // remove itself.
        if (graphic->blocksTouches()) {
            const Rect cover = object->rectTransform()->screenRect();
            std::erase_if(uncovered, [&](const SeenText& seen) { return HasArea(Common(seen.ink, cover)); });
        }
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (!text || text->layout().glyphs.empty()) continue;

        const auto report = [&, object = object](std::string_view fault) {
            problems.push_back(fmt::format("{}: \"{}\" {}", object->path(), text->text(), fault));
        };
        const Rect ink = InkOf(*text);
        if (const std::string_view fault = FaultOf(*text, ink, appearance.clip); !fault.empty()) report(fault);
        // Overlaps are judged on the clipped ink, so the hidden part of a list's row does not
        // clash with text beside the list.
        const SeenText seen{text, Common(ink, appearance.clip)};
        for (const SeenText& earlier : uncovered) {
            if (HasArea(Common(earlier.ink, seen.ink))) report("overlaps " + earlier.text->object()->path());
        }
        uncovered.push_back(seen);
    }
    return problems;
}

// The same walk as in `TextProblems`, without the judging. A change to what counts as covering
// belongs in both.
std::vector<std::pair<Ref<SceneObject>, Rect>> ShownTextInk() {
    std::vector<ui::Element> elements;
    ui::CollectElements(elements);
    std::vector<std::pair<Ref<SceneObject>, Rect>> shown;
    for (const auto& [object, appearance] : elements) {
        const Graphic* graphic = object->FindComponent<Graphic>();
        if (!graphic || !graphic->enabled() || graphic->color().a == 0.0f || !IsShown(object)) continue;
        if (graphic->blocksTouches()) {
            const Rect cover = object->rectTransform()->screenRect();
            std::erase_if(shown, [&](const auto& seen) { return HasArea(Common(seen.second, cover)); });
        }
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (text && !text->layout().glyphs.empty()) shown.emplace_back(object, Common(InkOf(*text), appearance.clip));
    }
    return shown;
}

}  // namespace playtest
