// What a new player calls broken, watched at every frame: a touch that nothing answers, a wait with nothing to do,
// and a text that lies over a hero or over another text.

#include <deque>

#include "battle_ui/hud/dialog.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "dungeon/run/in_game_manager.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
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
constexpr float kCellPixels = 6.0f;         // movements smaller than this are not seen
constexpr float kAlphaSteps = 10.0f;        // nor are smaller fades
constexpr float kFighterMetres = 1.9f;      // his height on the screen stands for his figure
constexpr float kFighterWidthShare = 0.5f;  // of that height
constexpr float kCoveredShare = 0.2f;       // of his figure, under a text, hides him
constexpr float kLargePanelShare = 0.4f;    // of the screen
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

std::optional<Rect> FigureOnScreen(Ref<Transform> figure) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 feet = camera->WorldToViewportPoint(figure->position());
    const Vector3 head = camera->WorldToViewportPoint(figure->position() + Vector3(0.0f, kFighterMetres, 0.0f));
    if (feet.z <= 0.0f || head.z <= 0.0f) return std::nullopt;
    const Vector2 screen(kScreenWidth, kScreenHeight);
    const Vector2 low = Vector2(feet) * screen;
    const Vector2 high = Vector2(head) * screen;
    const float halfWidth = glm::distance(low, high) * kFighterWidthShare / 2.0f;
    return Rect{{std::min(low.x, high.x) - halfWidth, std::min(low.y, high.y)},
                {std::max(low.x, high.x) + halfWidth, std::max(low.y, high.y)}};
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

    static void LookAtTexts() {
        for (const std::string& problem : TextProblems()) {
            if (problem.find("overlaps") != std::string::npos) throw Failure("a text {}", problem);
        }
        for (const Hero& hero : Heroes()) {
            const std::optional<Rect> figure = FigureOnScreen(hero.figure);
            if (!figure) continue;
            for (const auto& [object, ink] : ShownTextInk()) {
                if (OnLargePanel(object) || (hero.onlyBubbles && !object->GetComponentInParent<Dialog>())) continue;
                const Rect cover = CoverOf(object, ink);
                const Rect common{glm::max(cover.min, figure->min), glm::min(cover.max, figure->max)};
                if (Area(common) > kCoveredShare * Area(*figure)) {
                    throw Failure("the text {} lies over the {}", object->path(), hero.name);
                }
            }
        }
    }

    std::deque<Look> m_history;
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
