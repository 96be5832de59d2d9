// What a new player calls broken, watched at every frame: a touch that nothing answers, a wait with nothing to do,
// and a text that lies over a hero or over another text.

#include <deque>

#include "battle_ui/hud/dialog.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/figure_on_screen.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/live_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "playtest/run.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

constexpr int kAnswerFrames = 60;   // a touch is answered within a second of the finger lifting
constexpr int kIdleFrames = 180;    // three seconds in which nothing on the screen can be touched
constexpr int kAmbientFrames = 30;  // what changed in the half second before a touch changes by itself
constexpr int kTextEveryFrames = 6;
constexpr float kCellPixels = 6.0f;       // movements smaller than this are not seen
constexpr float kAlphaSteps = 10.0f;      // nor are smaller fades
constexpr float kCoveredShare = 0.03f;    // of a hero's box, under a text, is a text over him
constexpr float kLargePanelShare = 0.4f;  // of the screen
constexpr float kOpaque = 0.5f;

/// What the player sees, by what shows it.
using Look = std::map<std::string, std::string>;

Ref<AproPlayer> Fighter() {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    return run && run->m_Player && run->m_Player->object()->activeInHierarchy() ? run->m_Player : nullptr;
}

std::string Cells(Vector2 point) {
    return fmt::format("{:.0f},{:.0f}", std::floor(point.x / kCellPixels), std::floor(point.y / kCellPixels));
}

Look LookAtScreen() {
    Look look{{"scene", scene::Active().name()}};
    std::vector<ui::Element> elements;
    ui::CollectElements(elements);
    for (const ui::Element& element : elements) {
        const Graphic* graphic = element.object->FindComponent<Graphic>();
        if (!graphic || !graphic->enabled() || graphic->color().a == 0.0f || !IsShown(element.object)) continue;
        const Rect rect = element.object->rectTransform()->screenRect();
        std::string seen =
            fmt::format("{} {} {:.0f} {:.0f}", Cells(rect.min), Cells(rect.max), element.appearance.grey * kAlphaSteps,
                        element.appearance.tint.a * graphic->color().a * kAlphaSteps);
        if (const auto* text = dynamic_cast<const Text*>(graphic)) seen += " " + text->text();
        std::string key = element.object->path();
        while (look.contains(key)) key += "+";
        look.emplace(std::move(key), std::move(seen));
    }
    if (const Ref<AproPlayer> fighter = Fighter()) {
        const Vector3 at = fighter->_position() * 4.0f;
        look["fighter"] = fmt::format("{} {:.0f} {:.0f}", EnumName(fighter->curState()), at.x, at.z);
    }
    return look;
}

/// The keys of what differs between two looks, or is in only one.
std::set<std::string> Changes(const Look& a, const Look& b) {
    std::set<std::string> changed;
    for (const auto& [key, seen] : a) {
        if (const auto other = b.find(key); other == b.end() || other->second != seen) changed.insert(key);
    }
    for (const auto& [key, seen] : b) {
        if (!a.contains(key)) changed.insert(key);
    }
    return changed;
}

/// The keys of what shows in only one of two looks.
std::set<std::string> Comings(const Look& a, const Look& b) {
    std::set<std::string> changed;
    for (const auto& [key, seen] : a) {
        if (!b.contains(key)) changed.insert(key);
    }
    for (const auto& [key, seen] : b) {
        if (!a.contains(key)) changed.insert(key);
    }
    return changed;
}

/// A lesson answers a tap beside what it asks for with a shake: an answer, but nothing to do.
bool OnlyNudgesALesson(const Component& component) {
    const auto* relay = dynamic_cast<const PointerRelay*>(&component);
    const Ref<Transform> lesson = component.transform()->parent();
    return relay && !relay->WantsDrag() && lesson && lesson->GetComponent<LessonNudge>();
}

/// Whether a finger put down anywhere on the screen would reach something that it can do.
bool HasSomethingToTouch() {
    constexpr int kColumns = 9;
    constexpr int kRows = 16;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Vector2 point((column + 0.5f) * kScreenWidth / kColumns, (row + 0.5f) * kScreenHeight / kRows);
            const Ref<SceneObject> hit = ui::HitTest(point);
            if (!hit || !ui::AppearanceOf(hit)->interactable) continue;
            for (Ref<Transform> at = hit->transform(); at; at = at->parent()) {
                const auto& components = at->object()->components();
                if (std::ranges::any_of(components, [](const Component* component) {
                        return component->isActiveAndEnabled() && !OnlyNudgesALesson(*component) &&
                               (dynamic_cast<const PointerHandler*>(component) ||
                                dynamic_cast<const DragHandler*>(component));
                    })) {
                    return true;
                }
            }
        }
    }
    return false;
}

struct Hero {
    std::string name;
    Ref<Transform> figure;
    bool onlyBubbles;  // a lesson's note may lie over her, as over the rest of the fight it dims
};

/// The heroes of the run who are in view.
std::vector<Hero> Heroes() {
    std::vector<Hero> heroes;
    if (const Ref<AproPlayer> fighter = Fighter()) heroes.push_back({"fighter", fighter->transform(), false});
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (run && run->m_Aisha && run->m_Aisha->object()->activeInHierarchy()) {
        heroes.push_back({"companion", run->m_Aisha->transform(), true});
    }
    return heroes;
}

float Area(const Rect& rect) {
    const Vector2 size = glm::max(rect.size(), Vector2(0.0f));
    return size.x * size.y;
}

/// A text on a panel that takes most of the screen belongs to a screen of its own, which the fight waits behind.
bool OnLargePanel(Ref<SceneObject> text) {
    for (Ref<Transform> at = text->transform()->parent(); at; at = at->parent()) {
        const Graphic* graphic = at->object()->FindComponent<Graphic>();
        if (graphic && graphic->enabled() && graphic->color().a >= kOpaque &&
            Area(at->object()->rectTransform()->screenRect()) >= kLargePanelShare * kScreenWidth * kScreenHeight) {
            return true;
        }
    }
    return false;
}

/// What a text covers: the plate it is written on, as a speech bubble's, or else its own ink.
Rect CoverOf(Ref<SceneObject> text, const Rect& ink) {
    const Ref<Transform> plate = text->transform()->parent();
    const Graphic* graphic = plate ? plate->object()->FindComponent<Graphic>() : nullptr;
    if (!graphic || !graphic->enabled() || graphic->color().a < kOpaque) return ink;
    const Rect rect = plate->object()->rectTransform()->screenRect();
    return Area(rect) < kLargePanelShare * kScreenWidth * kScreenHeight ? rect : ink;
}

struct SeenText {
    std::string name;
    Rect cover;
    bool inWorld = false;
    bool bubble = false;
    bool faint = false;
    Rect ink;  // the letters alone: a number in the world shows beneath the interface's plates, not over them
};

/// Whether two texts' covers share more than a sliver.
bool Covers(const Rect& a, const Rect& b) {
    const Vector2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return common.x > kCellPixels && common.y > kCellPixels;
}

/// Whether the interface hides the middle of `box` behind something mostly opaque: the world is drawn beneath it.
bool HiddenByInterface(const Rect& box) {
    std::vector<ui::Element> elements;
    ui::CollectElements(elements);
    return std::ranges::any_of(elements, [&](const ui::Element& element) {
        const Graphic* graphic = element.object->FindComponent<Graphic>();
        if (!graphic || !graphic->enabled() || dynamic_cast<const Text*>(graphic) || !IsShown(element.object)) {
            return false;
        }
        return element.appearance.tint.a * graphic->color().a >= kOpaque &&
               element.object->rectTransform()->screenRect().Contains(box.center());
    });
}

/// A text that has faded below half is not read yet, or no longer.
bool Faint(Ref<SceneObject> text) {
    const Graphic* graphic = text->FindComponent<Graphic>();
    return !graphic || ui::AppearanceOf(text)->tint.a * graphic->color().a < kOpaque;
}

/// The texts that a player sees, of the interface and in the world, but those on a screen of their own.
std::vector<SeenText> TextsOnScreen(const Camera& camera) {
    std::vector<SeenText> texts;
    for (const auto& [object, ink] : ShownTextInk()) {
        if (OnLargePanel(object)) continue;
        texts.push_back({object->path(), CoverOf(object, ink), false, bool(object->GetComponentInParent<Dialog>()),
                         Faint(object), ink});
    }
    Global<LiveList<TextMesh>>().ForEach([&](const TextMesh& text) {
        if (text.color().a <= 0.0f || text.text().empty() || !text.object()->activeInHierarchy()) return;
        const std::optional<Rect> box = TextOnScreen(camera, text);
        if (!box || box->max.x < 0.0f || box->min.x > kScreenWidth || box->max.y < 0.0f || box->min.y > kScreenHeight ||
            HiddenByInterface(*box)) {
            return;
        }
        texts.push_back({fmt::format("{} \"{}\"", text.object()->path(), text.text()), *box, true, false, false, *box});
    });
    return texts;
}

struct PendingTouch {
    Vector2 position;
    int64_t began = 0;
    std::optional<int64_t> ended;
    Look before;
    std::set<std::string> ambient;         // what changed by itself
    std::set<std::string> ambientComings;  // what comes and goes by itself
};

/// Follows the game frame by frame once `watch newcomer` has been read.
class NewcomerWatch {
public:
    void Frame(Run& run) {
        const int64_t frame = run.frames();
        const Look look = LookAtScreen();
        for (const Touch& touch : input::touches()) {
            // The automatic player's touches are its own choice, not a new player's; what it meets is still watched.
            if (touch.phase == TouchPhase::Began && !run.automatic()) {
                std::set<std::string> ambient;
                for (const Look& earlier : m_history) ambient.merge(Changes(earlier, look));
                m_pending[touch.finger] = {touch.position, frame,
                                           std::nullopt,   m_history.empty() ? look : m_history.back(),
                                           ambient,        Blinking(look)};
            } else if (touch.phase == TouchPhase::Ended && m_pending.contains(touch.finger)) {
                m_pending[touch.finger].ended = frame;
            }
        }
        std::erase_if(m_pending, [&](const auto& entry) {
            const PendingTouch& pending = entry.second;
            // A line that was still typing, or an arrow that bobs, answers by going away.
            std::set<std::string> changed = Changes(pending.before, look);
            const std::set<std::string> comings = Comings(pending.before, look);
            std::erase_if(changed, [&](const std::string& key) {
                return comings.contains(key) ? pending.ambientComings.contains(key) : pending.ambient.contains(key);
            });
            if (!changed.empty()) return true;
            if (pending.ended && frame - *pending.ended > kAnswerFrames) {
                throw Failure("a touch at {:.0f} {:.0f} (frame {}) was answered by nothing on the screen for {} s",
                              pending.position.x, pending.position.y, pending.began, kAnswerFrames / 60);
            }
            return false;
        });

        m_history.push_back(look);
        if (m_history.size() > kAmbientFrames) m_history.pop_front();

        if (frame % kTextEveryFrames != 0) return;
        m_idleFrames = HasSomethingToTouch() ? 0 : m_idleFrames + kTextEveryFrames;
        if (m_idleFrames > kIdleFrames) {
            throw Failure("for {} s nothing on the screen could be touched (frame {})", kIdleFrames / 60, frame);
        }
        LookAtTexts();
    }

private:
    /// What came and went again within the half second: it blinks by itself. What only came, as a bubble that has
    /// just typed its short line, answers a touch by going away.
    std::set<std::string> Blinking(const Look& look) const {
        std::map<std::string, int> turns;
        for (size_t at = 0; at < m_history.size(); ++at) {
            const Look& next = at + 1 < m_history.size() ? m_history[at + 1] : look;
            for (const std::string& key : Comings(m_history[at], next)) ++turns[key];
        }
        std::set<std::string> blinking;
        for (const auto& [key, count] : turns) {
            if (count >= 2) blinking.insert(key);
        }
        return blinking;
    }

    void LookAtTexts() {
        for (const std::string& problem : TextProblems()) {
            if (problem.find("overlaps") != std::string::npos) throw Failure("a text {}", problem);
        }
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const std::vector<SeenText> texts = TextsOnScreen(*camera);
        // Texts in the world, as damage numbers, against those of the interface and each other.
        for (size_t world = 0; world < texts.size(); ++world) {
            if (!texts[world].inWorld) continue;
            for (size_t other = 0; other < texts.size(); ++other) {
                if (other == world || (texts[other].inWorld && other < world) || texts[other].faint) continue;
                if (Covers(texts[world].ink, texts[other].ink)) {
                    throw Failure("the text {} lies over the text {}", texts[world].name, texts[other].name);
                }
            }
        }
        // A hero who dashes under a number is seen under it for a frame, before it steps off him: what shows over him
        // at two looks in a row is what a player sees.
        std::set<std::string> overHeroes;
        for (const Hero& hero : Heroes()) {
            const std::optional<FigureOnScreen> figure = FigureOf(*camera, *hero.figure);
            if (!figure) continue;
            for (const SeenText& text : texts) {
                if (hero.onlyBubbles && !text.inWorld && !text.bubble) continue;
                if (OverlapArea(text.cover, figure->box) <= kCoveredShare * Area(figure->box)) continue;
                std::string fault = fmt::format("the text {} lies over the {}", text.name, hero.name);
                if (m_overHeroes.contains(fault)) throw Failure("{}", fault);
                overHeroes.insert(std::move(fault));
            }
        }
        m_overHeroes = std::move(overHeroes);
    }

    std::deque<Look> m_history;
    std::set<std::string> m_overHeroes;  // at the last look
    std::map<int, PendingTouch> m_pending;
    int m_idleFrames = 0;
};

}  // namespace

void AddNewcomerWords(Language& language) {
    language.AddCommand("watch newcomer", [](Words& words) -> Action {
        words.Skip("newcomer");
        return [](Run& run) {
            auto watch = std::make_shared<NewcomerWatch>();
            run.WatchFrames([watch](Run& watched) { watch->Frame(watched); });
        };
    });
}

}  // namespace playtest
