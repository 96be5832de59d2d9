/*
 * Answers a script's questions about the running game with JSON put together by hand, reading the
 * scene, the interface and the dungeon afresh at each call. Names and texts go through `Quoted`,
 * so that no character in them can break the JSON. `Way` has the longest path: `NearestMonster` or
 * the last room gives a target, `Walk` a direction on the ground, and the camera's yaw turns that
 * into a stick heading. Where something needed is absent, the answer is `null` or an empty list.
 */
#include "app/page_probe.h"

#include <cmath>
#include <optional>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "dungeon/level/stage_last_room.h"
#include "dungeon/run/in_game_manager.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/content/scenes.h"
#include "platform/indicator/indicator.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"

namespace page_probe {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            // The cast below matters where `char` is signed: the bytes of a non-ASCII letter would
            // be negative there and pass for control characters.
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += fmt::format("\\u{:04x}", c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Metres: a turn of the way nearer than this is where he stands already.
constexpr float kArrived = 0.3f;
// Heading for the turn after a near one, he would catch on the near one's wall end: he bends away from it by so much.
constexpr float kSwerve = 0.7f;

// Measures straight through the air, not along the walkable way. Of two equally near monsters the
// earlier in the list stays. Null when none qualifies, which sends `Way` on to the room's goal.
Ref<Monster> NearestMonster(const Vector3& from) {
    const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate();
    Ref<Monster> nearest;
    for (const Ref<Monster>& monster : monsters ? monsters->listMons() : std::vector<Ref<Monster>>()) {
        if (!monster || monster->HP <= 0.0f || monster->IsStoryEvent) continue;
        if (!nearest || glm::distance(from, monster->_position()) < glm::distance(from, nearest->_position())) {
            nearest = monster;
        }
    }
    return nearest;
}

/// The direction on the ground in which to walk from `from` to follow the walkable way to `to`.
Vector3 Walk(const Vector3& from, const Vector3& to) {
    // Example: from the origin, with corners at x 0.2, z 0 and then x 0.2, z 5. The first is
    // within 0.3, so the swerve becomes 0.7 along x. The second step is about (0.04, 1.0); with
    // the swerve it is (0.74, 1.0), a heading some 36 degrees off the z axis.
    const NavPath path = navigation::FindPath(from, to);
    Vector3 swerve(0.0f);
    // The first corner is where he stands.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 step = math::Flat(path.corners[i] - from);
        if (glm::length(step) > kArrived) return math::Normalized(math::Normalized(step) + swerve);
        // Replaces the swerve of an earlier near corner, so the last one passed decides the bend.
        swerve = math::Normalized(step) * kSwerve;
    }
    // Reached when the path is empty or all its corners are near: he then goes straight for the
    // target, without a swerve.
    return math::Normalized(math::Flat(to - from));
}

}  // namespace

std::string Scene() {
    return Quoted(scene::Active().name());
}

std::string Find(std::string_view name) {
    const Ref<SceneObject> object = ui::FindForTouch(name);
    if (!object) return "null";
    // An empty reason means that the object can be tapped, hence `why.empty()` for "tappable".
    const std::string why = ui::WhyNotTappable(object);
    const Vector2 point = object->rectTransform() ? ui::ScreenPoint(object) : Vector2();
    // The JSON object stays open here so that "text" can still be added; the return closes it. A
    // doubled brace is fmt's way to write a single one.
    std::string found = fmt::format(R"({{"shown": {}, "tappable": {}, "why": {}, "x": {:.1f}, "y": {:.1f})",
                                    ui::IsShown(object), why.empty(), Quoted(why), point.x, point.y);
    if (const Text* text = object->FindComponent<Text>()) found += fmt::format(R"(, "text": {})", Quoted(text->text()));
    return found + "}";
}

std::string Tagged(std::string_view tag) {
    const Ref<Camera> camera = Camera::Main();
    std::vector<std::string> seen;
    for (const Ref<SceneObject>& object : camera ? scene::FindAllWithTag(tag) : std::vector<Ref<SceneObject>>()) {
        const Vector3 point = camera->WorldToScreenPoint(object->transform()->position());
        // The z is the depth in front of the camera. Without this test, things behind it would be
        // listed with x and y that look like real points.
        if (point.z <= 0.0f) continue;
        seen.push_back(
            fmt::format(R"({{"name": {}, "x": {:.1f}, "y": {:.1f}}})", Quoted(object->name()), point.x, point.y));
    }
    return fmt::format("[{}]", fmt::join(seen, ", "));
}

std::string Way() {
    const Ref<InGameManager> dungeon = InGameManager::Instance_noneCreate();
    const Ref<Camera> camera = Camera::Main();
    // Both heroes are needed even though one is steered, because each answer below carries the
    // distance between them.
    if (!dungeon || !dungeon->m_Player || !dungeon->m_Aisha || !camera) return "null";
    const bool steersCompanion = dungeon->m_Player->AutoPlay();
    // While the player's `AutoPlay` is on, the target, the heading and the metres are all reckoned
    // from `m_Aisha`.
    const Vector3 hero = steersCompanion ? dungeon->m_Aisha->_position() : dungeon->m_Player->_position();
    const float apart =
        glm::distance(math::Flat(dungeon->m_Player->_position()), math::Flat(dungeon->m_Aisha->_position()));

    std::string towards = "monster";
    // A monster outranks the goal however far off it is; the last room is asked only when no
    // monster qualifies.
    std::optional<Vector3> target;
    if (const Ref<Monster> monster = NearestMonster(hero)) {
        target = monster->_position();
    } else if (dungeon->LastRoom && dungeon->LastRoom->IndicatorTarget()) {
        towards = "goal";
        target = dungeon->LastRoom->IndicatorTarget()->transform()->position();
    }
    // Both heroes stand but there is nowhere to go: the script still learns how far apart they
    // are.
    if (!target) return fmt::format(R"({{"towards": "none", "companion": {:.2f}}})", apart);

    const Vector3 way = Walk(hero, *target);
    // The stick turns with the camera: up the screen is the camera's heading on the ground.
    const float cameraYaw = camera->transform()->eulerAngles().y;
    // A way along x is 90 degrees; with the camera at yaw 300 that is 90 - 300 + 720 = 510, which
    // wraps to 150. `fmod` keeps the sign of its first argument, so the 720 is there to hold the
    // sum above zero: the angle is at least -180 and a yaw up to 360 takes it no lower than -540.
    const float heading = std::fmod(math::Atan2(way.x, way.z) * math::kRadToDeg - cameraYaw + 720.0f, 360.0f);
    const Vector3 point = camera->WorldToScreenPoint(*target);
    return fmt::format(
        R"({{"towards": "{}", "heading": {:.1f}, "metres": {:.2f}, "companion": {:.2f}, "x": {:.1f}, "y": {:.1f}}})",
        towards, heading, glm::distance(math::Flat(hero), math::Flat(*target)), apart, point.x, point.y);
}

std::string Popup() {
    const Ref<SceneObject> canvas = scene::Find("DynamicCanvas");
    if (!canvas) return "null";
    std::vector<std::string> panels;
    for (const Ref<BasePopup>& panel : canvas->GetComponentsInChildren<BasePopup>()) {
        if (panel->IsOpen()) panels.push_back(Quoted(panel->object()->name()));
    }
    std::vector<std::string> buttons;
    for (const Ref<Button>& button : canvas->GetComponentsInChildren<Button>()) {
        // Leaves out a button that is switched off or that a touch would not reach, so the script
        // is offered only what would respond.
        if (!button->interactable() || !ui::WhyNotTappable(button->object()).empty()) continue;
        // A button on the canvas but in no popup is still listed, with an empty panel name.
        const Ref<BasePopup> panel = button->GetComponentInParent<BasePopup>();
        const Vector2 point = ui::ScreenPoint(button->object());
        buttons.push_back(fmt::format(R"({{"name": {}, "panel": {}, "x": {:.1f}, "y": {:.1f}}})",
                                      Quoted(button->object()->name()), Quoted(panel ? panel->object()->name() : ""),
                                      point.x, point.y));
    }
    std::string lesson;
    if (scene::FindComponent<DragTutorial>()) lesson = "drag";
    // Should both lessons be present, this one wins by overwriting the other.
    if (scene::FindComponent<DoubleTapTutorial>()) lesson = "double tap";
    // `null` needs all three to be empty: a lesson or a reachable button alone gives an answer
    // with an empty list of panels.
    if (panels.empty() && buttons.empty() && lesson.empty()) return "null";
    return fmt::format(R"({{"panels": [{}], "lesson": {}, "buttons": [{}]}})", fmt::join(panels, ", "), Quoted(lesson),
                       fmt::join(buttons, ", "));
}

}  // namespace page_probe
