#include "playtest/auto_player.h"

#include <ranges>

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/level/door_area.h"
#include "dungeon/level/dungeon_branch.h"
#include "dungeon/level/stage_last_room.h"
#include "dungeon/level/stage_portal.h"
#include "dungeon/objects/object_hide.h"
#include "dungeon/objects/platforms.h"
#include "dungeon/objects/runes.h"
#include "dungeon/objects/simple_objects.h"
#include "dungeon/objects/soul_stones.h"
#include "dungeon/objects/switches.h"
#include "dungeon/objects/treasures.h"
#include "dungeon/rooms/battle_area_normal.h"
#include "dungeon/run/in_game_manager.h"
#include "dungeon/traps/trap_rock.h"
#include "dungeon/traps/trap_saws.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/base_fx_effect.h"
#include "heroes/effects/fx_aim.h"
#include "heroes/hazards/hit_boxes.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/services/overlay_games.h"
#include "platform/ui/button.h"
#include "playtest/screen.h"
#include "playtest/touches.h"
#include "playtest/town_player.h"

namespace playtest {
namespace {

constexpr Vector2 kStickCentre{480.0f, 640.0f};
constexpr Vector2 kLessonPoint{540.0f, 500.0f};  // clear of the lesson's own panel
constexpr float kPullPixels = 120.0f;            // short of a flick
constexpr float kFlickPixels = 200.0f;

constexpr int kReactionFrames = 4;
constexpr int kReadingFrames = 45;
constexpr int kSkillFrames = 6 * 60;
constexpr int kBurstFrames = 2 * 60;  // from the double tap, within which the burst is under way
constexpr int kEvadeFrames = 90;
constexpr int kPatienceSeconds = 45;

// Metres.
constexpr float kStrikeReach = 2.3f;
constexpr float kDangerReach = 3.0f;
constexpr float kCompanionLeash = 9.0f;
constexpr float kMechanismRange = 10.0f;
constexpr float kArrived = 0.3f;
constexpr float kOnCorner = 0.05f;
constexpr float kProgressStep = 3.0f;
constexpr float kOnSwitch = 2.0f;
constexpr float kStepOff = 2.5f;  // out of a switch's box

constexpr float kSwerve = 0.7f;

// Metres from a running saw's line within which he steps aside, and along it how far ahead of it he looks.
constexpr float kSawClearance = 2.3f;
constexpr float kSawLookAhead = 7.0f;
constexpr float kSawPassed = 1.2f;
constexpr float kSawStill = 0.01f;
constexpr float kPlateReach = 1.0f;

/// Buttons that cost something, show an advertisement or give up the run.
constexpr std::array kShunned{"Ad", "Free", "Reroll", "Restart", "Buy", "Menu"};
/// How to leave the popups that a player opens only to look.
constexpr std::array kLeftAlone{"UIPanelPopupPause/Settings/Frame/Close", "UIPanelPopupPause/Resume",
                                "UIPanelPopupSettings/Frame/Close"};
/// The title's panels that lie over its prompt.
constexpr std::array kTitlePanels{"LanguagePanel/Frame/Close", "CloudPanel/Frame/Close"};

Vector3 HeroPosition(Ref<InGameManager> dungeon) {
    return dungeon->m_Player->AutoPlay() ? dungeon->m_Aisha->_position() : dungeon->m_Player->_position();
}

Ref<Monster> NearestMonster(const Vector3& from) {
    Ref<Monster> nearest;
    for (const Ref<Monster>& monster : MonsterManager::Instance()->m_ActiveMonster) {
        if (monster->HP <= 0.0f || monster->IsStoryEvent) continue;
        if (!nearest || glm::distance(from, monster->_position()) < glm::distance(from, nearest->_position())) {
            nearest = monster;
        }
    }
    return nearest;
}

// A bolt thrower, a spell lantern or a ballista, looses its bolt so far along its facing, and strikes so far to either
// side of that line. A player in a fight walks a few metres to one that has a monster in its way.
constexpr float kBoltReach = 12.0f;
constexpr float kBoltHalfWidth = 1.2f;
constexpr float kThrowerDetour = 10.0f;
constexpr int kThrowerRestFrames = 3 * 60;

/// Where the button of a bolt thrower stands, and the line of its bolt.
struct BoltLine {
    Vector3 button;
    Vector3 from;
    Vector3 way;
};

std::vector<BoltLine> BoltThrowers() {
    std::vector<BoltLine> lines;
    for (const Ref<ObjectButtonTrigger>& button : scene::FindComponents<ObjectButtonTrigger>()) {
        if (!button->object()->activeInHierarchy()) continue;
        // The thrower stands beside its button and holds the bolt.
        for (const Transform* thrower : button->transform()->children()) {
            const Ref<Transform> bolt = thrower->Find("Bolt");
            if (!bolt) continue;
            lines.push_back({button->transform()->position(), bolt->position(), math::Flat(thrower->forward())});
        }
    }
    return lines;
}

bool IsInLine(const BoltLine& line, const Vector3& place) {
    const Vector3 offset = math::Flat(place - line.from);
    const float along = glm::dot(offset, line.way);
    return along > 0.0f && along < kBoltReach && glm::length(offset - line.way * along) < kBoltHalfWidth;
}

/// The marks of rocks that are about to land.
std::vector<Ref<Transform>> FallingRocks() {
    std::vector<Ref<Transform>> rocks;
    for (const Ref<TrapRockExplosion>& rock : scene::FindComponents<TrapRockExplosion>()) {
        if (rock->object()->activeInHierarchy()) rocks.push_back(rock->transform());
    }
    return rocks;
}

std::vector<Ref<Transform>> Warnings() {
    std::vector<Ref<Transform>> warnings = FallingRocks();
    for (const Ref<FxAim>& aim : Fx_Pool::Instance()->GetComponentsInChildren<FxAim>()) {
        warnings.push_back(aim->transform());
    }
    for (const Ref<BaseFxEffect>& effect : Fx_Pool::Instance()->GetComponentsInChildren<BaseFxEffect>()) {
        if (effect->object()->name().find("Aim") != std::string::npos) warnings.push_back(effect->transform());
    }
    return warnings;
}

/// The effects whose shots strike the fighter, and which a player sees coming.
constexpr std::array kShots{"Fx_FirePoison", "Fx_FireBall", "Fx_ShardDark", "Fx_Arrow", "Fx_TrapArrow"};
constexpr float kDodgeSeconds = 0.45f;  // before a blow lands, when a player flicks
constexpr float kDodgeMargin = 1.3f;    // metres by which a blow may miss him and still be dodged
constexpr int kDodgeFrames = 24;        // once the last evade is over

/// Of the shots in flight, the way out of the one that would come nearest to the hero soonest.
std::optional<Vector3> WayOutOfShots(const Vector3& hero) {
    std::optional<Vector3> way;
    float soonest = kDodgeSeconds;
    for (const Transform* effect : Fx_Pool::Instance()->transform()->children()) {
        if (!effect->object()->activeInHierarchy()) continue;
        if (std::ranges::find(kShots, effect->object()->name()) == kShots.end()) continue;
        const Ref<ParticleSystem> shot = effect->object()->GetComponent<ParticleSystem>();
        if (!shot) continue;
        for (const Particle& particle : shot->particles()) {
            const Vector3 velocity = math::Flat(particle.velocity);
            const Vector3 toHero = math::Flat(hero - particle.position);
            const float speed2 = glm::dot(velocity, velocity);
            if (speed2 < 0.01f) continue;
            const float when = glm::dot(toHero, velocity) / speed2;
            const Vector3 miss = toHero - velocity * when;
            if (when < 0.0f || when > soonest || glm::length(miss) > kDodgeMargin) continue;
            soonest = when;
            // Aside from its line, on the side he is on already.
            const Vector3 aside = glm::length(miss) > 0.1f ? miss : glm::cross(velocity, math::kUp);
            way = math::Normalized(aside);
        }
    }
    return way;
}

/// The way out of a warning on the floor that is about to strike with the hero inside it. A player leaves it late,
/// since what it warns of may follow him.
std::optional<Vector3> WayOutOfMarkers(const Vector3& hero) {
    for (const Ref<FxAim>& aim : Fx_Pool::Instance()->GetComponentsInChildren<FxAim>()) {
        const Ref<ParticleSystem> marker = aim->GetComponent<ParticleSystem>();
        if (!marker || marker->particles().empty()) continue;
        const Particle& particle = marker->particles().front();
        if (particle.life - particle.age > kDodgeSeconds) continue;
        const Vector3 toHero = math::Flat(hero - aim->_position());
        const Vector3 forward = math::Flat(aim->transform()->forward());
        const Vector3 right = math::Flat(aim->transform()->right());
        const float width = particle.size * marker->size3.x;
        const float length = particle.size * (marker->heightFromZ ? marker->size3.z : marker->size3.y);
        const std::string& shape = aim->object()->name();
        if (shape.find("Line") != std::string::npos) {
            const float along = glm::dot(toHero, forward);
            const float across = glm::dot(toHero, right);
            if (along < -kDodgeMargin || along > length + kDodgeMargin) continue;
            if (std::abs(across) > width / 2.0f + kDodgeMargin) continue;
            return across < 0.0f ? -right : right;
        }
        const bool isHalf = shape.find("Half") != std::string::npos;
        if (glm::length(toHero) > width / 2.0f + kDodgeMargin || (isHalf && glm::dot(toHero, forward) < 0.0f)) {
            continue;
        }
        // Away, and aside, out of what is aimed along its middle.
        const Vector3 away = glm::length(toHero) > 0.1f ? math::Normalized(toHero) : -forward;
        return math::Normalized(away + (glm::dot(toHero, right) < 0.0f ? -right : right));
    }
    return std::nullopt;
}

/// The way out of a lasting blow, such as a breath of fire, that he stands in or at the edge of.
std::optional<Vector3> WayOutOfLastingBlows(const Vector3& hero) {
    for (const Ref<EffectHitBoxStay>& blow : scene::FindComponents<EffectHitBoxStay>()) {
        const Ref<BoxCollider> box = blow->GetComponent<BoxCollider>();
        if (!box || !box->enabled() || !blow->object()->activeInHierarchy()) continue;
        const Vector3 inside = blow->transform()->InverseTransformPoint(hero) - box->center();
        const Vector3 half = box->size() / 2.0f + Vector3(kDodgeMargin / 2.0f, 0.0f, kDodgeMargin / 2.0f);
        if (std::abs(inside.x) > half.x || std::abs(inside.z) > half.z) continue;
        const Vector3 right = math::Flat(blow->transform()->right());
        return inside.x < 0.0f ? -right : right;
    }
    return std::nullopt;
}

/// A leap lands a little ahead of where it was aimed from, and strikes all around.
constexpr float kLeapStandOff = 6.5f;
constexpr std::array kLeapStates{"Crouch", "Slam"};

bool IsLeaping(const Monster& monster) {
    if (!monster.m_Animator) return false;
    const std::string_view state = monster.m_Animator->currentState().name;
    return std::ranges::find(kLeapStates, state) != kLeapStates.end();
}

/// The places of those whose trigger box still waits for a hero.
template <class... Kinds>
std::vector<Vector3> ArmedPlaces() {
    std::vector<Vector3> places;
    const auto add = [&places](const auto& components) {
        for (const auto& component : components) {
            const Ref<BoxCollider> box = component->template GetComponent<BoxCollider>();
            if (box && box->enabled()) places.push_back(component->transform()->position());
        }
    };
    (add(scene::FindComponents<Kinds>()), ...);
    return places;
}

bool CanReach(const Vector3& from, const Vector3& place) {
    const NavPath path = navigation::FindPath(from, place);
    return path.status != NavPath::Status::Invalid && glm::distance(path.corners.back(), place) <= kStrikeReach;
}

/// For each empty socket: the pedestal of its rune, or the socket itself once she carries that.
std::vector<Vector3> RunePlaces(const AishaFSM& companion) {
    std::vector<Vector3> places;
    for (const Ref<RuneSocket>& socket : scene::FindComponents<RuneSocket>()) {
        if (!socket->m_boxCol->enabled()) continue;
        const int rune = static_cast<int>(socket->eRuneType);
        if (companion.IsDrop() && static_cast<int>(companion.GetDropRune()) == rune) {
            places.push_back(socket->transform()->position());
            continue;
        }
        for (const Ref<ObjectRuneDrop>& pedestal : scene::FindComponents<ObjectRuneDrop>()) {
            if (pedestal->RuneIndex == rune) places.push_back(pedestal->transform()->position());
        }
    }
    return places;
}

/// Soul stones that still wait for the companion to come and take their soul.
std::vector<Vector3> SoulStonePlaces() {
    std::vector<Vector3> places;
    for (const Ref<ObjectRuneEvent>& stone : scene::FindComponents<ObjectRuneEvent>()) {
        if (stone->object()->activeInHierarchy() && stone->IsBoxCal()) places.push_back(stone->transform()->position());
    }
    return places;
}

/// Stones to kick, spots to jump from, and the plates that the hero whom the stick does not steer leaves free. The
/// steered one stays on a plate until what it opens has opened.
std::vector<Vector3> StageObjectPlaces(Ref<InGameManager> dungeon) {
    std::vector<Vector3> places = ArmedPlaces<ObjectStoneMove, ObjectJump>();
    const Vector3 other =
        dungeon->m_Player->AutoPlay() ? dungeon->m_Player->_position() : dungeon->m_Aisha->_position();
    for (const Ref<ObjectHide>& plate : scene::FindComponents<ObjectHide>()) {
        const Ref<BoxCollider> box = plate->GetComponent<BoxCollider>();
        const bool isTaken = plate->IsActive && glm::distance(other, plate->transform()->position()) < kPlateReach;
        if (box && box->enabled() && !isTaken) places.push_back(plate->transform()->position());
    }
    return places;
}

/// A story stage leads north, so what opens the way on is the northernmost mechanism within reach.
std::optional<Vector3> NextMechanism(Ref<InGameManager> dungeon) {
    std::vector<Vector3> places = ArmedPlaces<ObjectSwitch, ObjectBrokenWall, ObjectPlatform, DoorArea>();
    std::ranges::copy(StageObjectPlaces(dungeon), std::back_inserter(places));
    std::ranges::copy(RunePlaces(*dungeon->m_Aisha), std::back_inserter(places));
    std::ranges::copy(SoulStonePlaces(), std::back_inserter(places));
    std::erase_if(places, [&](const Vector3& place) { return !CanReach(HeroPosition(dungeon), place); });
    if (places.empty()) return std::nullopt;
    return std::ranges::max(places, {}, [](const Vector3& place) { return place.z; });
}

/// The exit, or what must be worked where the way to it is shut.
Vector3 StoryGoal(Ref<InGameManager> dungeon, const Vector3& exit) {
    const Vector3 hero = HeroPosition(dungeon);
    if (CanReach(hero, exit)) return exit;
    const NavPath way = navigation::FindPath(hero, exit);
    const std::optional<Vector3> mechanism = NextMechanism(dungeon);
    if (!mechanism || way.corners.empty()) return exit;
    return way.corners.back().z - mechanism->z < kMechanismRange ? *mechanism : exit;
}

/// A scene has set her somewhere, as on a plate or behind a pit that he jumped, and she does not follow until it lets
/// go.
bool IsHeldByScene(const AishaFSM& companion) {
    return companion.isEventMove();
}

/// When she is cut off from him, as behind a pit that he jumped, the nearest mechanism on his side that might open her
/// way: a lever, a button or a platform.
std::optional<Vector3> WayForCompanion(Ref<InGameManager> dungeon) {
    const AishaFSM& companion = *dungeon->m_Aisha;
    const Vector3 hero = HeroPosition(dungeon);
    if (IsHeldByScene(companion) || CanReach(companion._position(), hero)) return std::nullopt;
    std::optional<Vector3> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Vector3& place : ArmedPlaces<ObjectSwitch, ObjectPlatform>()) {
        if (!CanReach(hero, place)) continue;
        const float length = navigation::FindPath(hero, place).Length();
        if (length < shortest) std::tie(shortest, nearest) = std::pair(length, place);
    }
    return nearest;
}

/// The nearest room or treasure that is left; then the exit.
std::optional<Vector3> NextGoal(Ref<InGameManager> dungeon) {
    std::optional<Vector3> goal;
    float shortest = std::numeric_limits<float>::max();
    for (const Vector3& place : ArmedPlaces<BattleAreaNormal, DungeonBranch, ObjectChest, ObjectOre>()) {
        const NavPath path = navigation::FindPath(HeroPosition(dungeon), place);
        if (path.status == NavPath::Status::Invalid || path.Length() >= shortest) continue;
        if (glm::distance(path.corners.back(), place) > kStrikeReach) continue;
        shortest = path.Length();
        goal = place;
    }
    if (goal) return goal;
    if (const auto exit = scene::FindComponent<StagePortal>()) return StoryGoal(dungeon, exit->transform()->position());
    if (const Ref<Transform> exit = dungeon->getAutoBattleWay()) return exit->position();
    if (dungeon->LastRoom) return dungeon->LastRoom->transform()->position();
    return std::nullopt;
}

/// That control of the HUD, if a touch would reach it.
Ref<SceneObject> Offered(std::string_view control) {
    const Ref<SceneObject> object = UIGameManager::Instance()->transform()->Find(control)->object();
    return object->activeInHierarchy() && WhyNotTappable(object).empty() ? object : nullptr;
}

bool IsAcceptable(const Ref<Button>& button) {
    const auto isNamed = [&](const char* word) { return button->object()->name().find(word) != std::string::npos; };
    return button->interactable() && std::ranges::none_of(kShunned, isNamed) &&
           WhyNotTappable(button->object()).empty();
}

}  // namespace

void AutoPlayer::Act() {
    if (!IsDue(m_lastLook, kReactionFrames)) return;
    WatchProgress();
    if (CloseRecords() || AnswerPopup() || StartFromTitle()) return;
    if (TownPlayer::IsAtCamp()) {
        TownPlayer(m_run, {.frugal = m_frugal}).GoShopping();
        TownPlayer(m_run, {.frugal = m_frugal}).SetOut();
        m_lastProgress = m_run.frames();
        return;
    }
    if (!m_dungeon || !m_dungeon->m_Player || m_dungeon->IsGameOver()) return Rest();
    if (TapIfOffered("BtnSkip") || UseWhatIsOffered() || TapIfOffered("BtnWeapon")) return;
    const Ref<SceneObject> stick = Offered("JoyStick");
    if (!stick) return Rest();
    // Showing the stick anew ends its drag.
    if (m_holdsStick && !stick->GetComponent<CharacterMoveJoyStick>()->MoveFlag) return Rest();

    if (KeepClearOfSaws()) return;
    const Ref<Monster> target = NearestMonster(HeroPosition(m_dungeon));
    target ? Fight(target) : Explore();
}

bool AutoPlayer::KeepClearOfSaws() {
    std::map<const Transform*, Vector3> places;
    std::vector<Ref<Transform>> saws;
    for (const Ref<TrapSawMove>& saw : scene::FindComponents<TrapSawMove>()) saws.push_back(saw->transform());
    for (const Ref<TrapSawMoveAI>& saw : scene::FindComponents<TrapSawMoveAI>()) saws.push_back(saw->transform());
    const Vector3 hero = m_dungeon->m_Player->_position();
    bool acted = false;
    for (const Ref<Transform>& saw : saws) {
        const Vector3 place = saw->position();
        places[saw.get()] = place;
        const auto seen = m_sawPlaces.find(saw.get());
        if (acted || seen == m_sawPlaces.end()) continue;
        const Vector3 travel = math::Flat(place - seen->second);
        if (glm::length(travel) < kSawStill) continue;
        // Where he stands along the saw's way, and how far beside it.
        const Vector3 way = math::Normalized(travel);
        const Vector3 offset = math::Flat(hero - place);
        const float ahead = glm::dot(offset, way);
        const Vector3 beside = offset - way * ahead;
        if (ahead < -kSawPassed || ahead > kSawLookAhead) continue;
        acted = true;
        if (glm::length(beside) >= kSawClearance) {
            // Clear of it: wait until it has gone by.
            Rest();
            continue;
        }
        Vector3 aside = glm::length(beside) > kOnCorner ? math::Normalized(beside) : Vector3(way.z, 0.0f, -way.x);
        if (!CanReach(hero, hero + aside * kSawClearance)) aside = -aside;
        Pull(aside);
    }
    m_sawPlaces = std::move(places);
    return acted;
}

void AutoPlayer::Rest() {
    if (!std::exchange(m_holdsStick, false)) return;
    input::Release();
    m_run.Step();
}

void AutoPlayer::WatchProgress() {
    if (const Ref<InGameManager> dungeon = InGameManager::Instance_noneCreate(); dungeon != m_dungeon) {
        Rest();
        m_dungeon = dungeon;
        m_fightSince.reset();
        m_situations.clear();
        m_sawPlaces.clear();
    }
    TallyFights();
    std::string situation = scene::Active().name();
    if (m_dungeon && m_dungeon->m_Player) {
        const Vector3 square = glm::floor(HeroPosition(m_dungeon) / kProgressStep);
        situation = fmt::format("{} {} {}", square.x, square.z, m_dungeon->MonsterKill);
        for (const Ref<Monster>& monster : MonsterManager::Instance()->m_ActiveMonster) {
            situation += fmt::format(" {}", monster->HP);
        }
    }
    if (m_situations.insert(situation).second) m_lastProgress = m_run.frames();
    if (static_cast<float>(m_run.frames() - m_lastProgress) * Clock::kFrameSeconds > kPatienceSeconds) {
        throw Failure("the automatic player has got nowhere for {} s", kPatienceSeconds);
    }
}

void AutoPlayer::TallyFights() {
    const int chapter = UserData::s_SelectChapter;
    Tally& tally = m_run.tally();
    const bool isLost = m_dungeon && m_dungeon->IsGameOver();
    if (!std::exchange(tally.lossCounted, isLost) && isLost) ++tally.deaths[chapter];
    if (isLost) {
        m_fightSince.reset();
        return;
    }
    const bool fighting = m_dungeon && m_dungeon->m_Player && NearestMonster(HeroPosition(m_dungeon));
    if (fighting && !m_fightSince) m_fightSince = m_run.frames();
    if (fighting || !m_fightSince) return;
    tally.fights[chapter].push_back(static_cast<float>(m_run.frames() - *m_fightSince) * Clock::kFrameSeconds);
    m_fightSince.reset();
}

bool AutoPlayer::StartFromTitle() {
    if (scene::Active().name() != "Title") return false;
    const std::vector<Ref<SceneObject>> start = FindAll("TouchToStart");
    if (start.empty()) return true;
    if (WhyNotTappable(start.front()).empty()) {
        Tap(m_run, start.front());
    } else {
        CloseTitlePanel();
    }
    return true;
}

void AutoPlayer::CloseTitlePanel() {
    for (const std::string_view close : kTitlePanels) {
        const std::vector<Ref<SceneObject>> found = FindAll(close);
        if (found.empty() || !WhyNotTappable(found.front()).empty()) continue;
        Tap(m_run, found.front());
        return;
    }
}

bool AutoPlayer::CloseRecords() {
    const Ref<RecordsOverlay> records = scene::FindComponent<RecordsOverlay>();
    if (!records) return false;
    Rest();
    Tap(m_run, Find("Popup/Frame/Close"));
    return true;
}

bool AutoPlayer::AnswerPopup() {
    const Ref<SceneObject> canvas = scene::Find("DynamicCanvas");
    if (!canvas) return false;
    const std::vector<Ref<Button>> buttons = canvas->GetComponentsInChildren<Button>();
    const bool isDoubleTapLesson = static_cast<bool>(scene::FindComponent<DoubleTapTutorial>());
    if (buttons.empty() && !TownPlayer::IsLessonOpen() && !isDoubleTapLesson) {
        m_lastAnswer = m_run.frames();
        return false;
    }
    Rest();
    if (!IsDue(m_lastAnswer, kReadingFrames) || TownPlayer(m_run).FollowTutorial()) return true;
    if (isDoubleTapLesson) {
        Tap(m_run, kLessonPoint);
        Tap(m_run, kLessonPoint);
        return true;
    }
    // The pause menu and the settings are left as they were found.
    for (const std::string_view leave : kLeftAlone) {
        const std::vector<Ref<SceneObject>> found = FindAll(leave);
        if (found.empty() || !WhyNotTappable(found.front()).empty()) continue;
        Tap(m_run, found.front());
        return true;
    }
    for (const Ref<Button>& button : buttons) {
        if (!button || !IsAcceptable(button)) continue;
        Tap(m_run, button->object());
        break;
    }
    return true;
}

bool AutoPlayer::UseWhatIsOffered() {
    if (!Offered("BtnEvent")) {
        m_useRefused = false;
        return false;
    }
    if (m_useRefused) return false;
    TapIfOffered("BtnEvent");
    m_lastUse = m_run.frames();
    // A button that stays after a tap did nothing, and is not tapped again until walking off takes it away.
    m_useRefused = static_cast<bool>(Offered("BtnEvent"));
    return true;
}

bool AutoPlayer::TapIfOffered(std::string_view button) {
    const Ref<SceneObject> object = Offered(button);
    if (!object) return false;
    const Vector2 point = ScreenPoint(object);
    Rest();
    Tap(m_run, point);
    return true;
}

void AutoPlayer::Fight(Ref<Monster> target) {
    if (DodgeShot() || StandOffLeap(target) || EvadeWarning() || GoToBoltThrower()) return;
    if (glm::distance(HeroPosition(m_dungeon), target->_position()) > kStrikeReach) return WalkTo(target->_position());
    // He strikes by himself once the stick is let go.
    Rest();
    if (!m_dungeon || m_dungeon->m_Player->IsEventAction()) return;
    // A skill asked for while one still runs, or while a burst just asked for begins, is refused, which a player who
    // watches it would not do.
    if (IsSkillRunning() || m_run.frames() - m_lastBurst < kBurstFrames) return;
    if (m_dungeon->m_Player->isBurstSkill) {
        Tap(m_run, kStickCentre);
        Tap(m_run, kStickCentre);
        m_lastBurst = m_run.frames();
    } else if (IsDue(m_lastSkill, kSkillFrames)) {
        TapIfOffered("BtnSkill");
    }
}

bool AutoPlayer::GoToBoltThrower() {
    if (SteersCompanion() || m_run.frames() - m_lastUse < kThrowerRestFrames) return false;
    // At one that did nothing when tapped, the fight goes on from there.
    if (Offered("BtnEvent") && m_useRefused) return false;
    const Vector3 hero = HeroPosition(m_dungeon);
    for (const BoltLine& line : BoltThrowers()) {
        const auto isAimedAt = [&line](const Ref<Monster>& monster) {
            return monster->HP > 0.0f && !monster->IsStoryEvent && IsInLine(line, monster->_position());
        };
        if (std::ranges::none_of(MonsterManager::Instance()->m_ActiveMonster, isAimedAt)) continue;
        if (!CanReach(hero, line.button) || navigation::FindPath(hero, line.button).Length() > kThrowerDetour) continue;
        WalkTo(line.button);
        return true;
    }
    return false;
}

bool AutoPlayer::EvadeWarning() {
    if (m_dungeon->m_Player->IsEventAction()) return false;
    const Vector3 hero = HeroPosition(m_dungeon);
    for (const Ref<Transform>& warning : Warnings()) {
        const Vector3 away = hero - warning->position();
        if (glm::length(away) > kDangerReach || !IsDue(m_lastEvade, kEvadeFrames)) continue;
        // Aside as well as away, which also leaves a line.
        const Vector3 way = math::Normalized(away) + warning->right();
        Rest();
        Pull(way);
        input::Move(kStickCentre + math::Normalized(input::mousePosition() - kStickCentre) * kFlickPixels);
        m_run.Step();
        Rest();
        return true;
    }
    return false;
}

bool AutoPlayer::DodgeShot() {
    if (m_dungeon->m_Player->IsEventAction()) return false;
    const Vector3 hero = HeroPosition(m_dungeon);
    std::optional<Vector3> way = WayOutOfShots(hero);
    if (!way) way = WayOutOfMarkers(hero);
    if (!way) way = WayOutOfLastingBlows(hero);
    // A shot may follow another sooner than a warning does.
    if (!way || !IsDue(m_lastEvade, kDodgeFrames)) return false;
    Rest();
    Pull(*way);
    input::Move(kStickCentre + math::Normalized(input::mousePosition() - kStickCentre) * kFlickPixels);
    m_run.Step();
    Rest();
    return true;
}

bool AutoPlayer::StandOffLeap(Ref<Monster> target) {
    if (!IsLeaping(*target) || m_dungeon->m_Player->IsEventAction()) return false;
    const Vector3 away = math::Flat(HeroPosition(m_dungeon) - target->_position());
    if (glm::length(away) >= kLeapStandOff) {
        Rest();
    } else {
        Pull(glm::length(away) > 0.1f ? math::Normalized(away) : -target->transform()->forward());
    }
    return true;
}

void AutoPlayer::Explore() {
    std::optional<Vector3> goal = WayForCompanion(m_dungeon);
    if (!goal) goal = NextGoal(m_dungeon);
    if (!goal) return Rest();
    const Vector3 hero = HeroPosition(m_dungeon);
    const Vector3 companion = m_dungeon->m_Aisha->_position();
    const bool wantsRune = !m_dungeon->m_Aisha->IsDrop() && glm::distance(hero, *goal) < kStrikeReach;
    if (wantsRune && TapIfOffered("BtnRune")) return;
    const bool sheStands = m_dungeon->m_Aisha->Curstate == AishaFSM::StateType::eIDLE;
    const bool isLoose = m_dungeon->m_Aisha->Curstate != AishaFSM::StateType::eMOVE;
    const bool isBoarding = std::ranges::count(ArmedPlaces<ObjectPlatform>(), *goal) > 0;
    // Loose, she stops a few metres short of him, which may leave her out of the reach of a soul stone that he stands
    // at; by the hand she walks at his heels.
    const bool isStone = std::ranges::count(SoulStonePlaces(), *goal) > 0;
    // A companion whose strength is spent comes along only by the hand, and a platform does not wait for her.
    if (!SteersCompanion() && ((sheStands && UserData::IsRecoveryAishaHp()) || ((isBoarding || isStone) && isLoose))) {
        if (glm::distance(hero, companion) > kStrikeReach / 2.0f) return WalkTo(companion);
        Rest();
        TapIfOffered("BtnHand");
    } else if (glm::distance(hero, companion) > kCompanionLeash && !IsHeldByScene(*m_dungeon->m_Aisha)) {
        Rest();
    } else if (!StepOffSwitch(*goal)) {
        WalkTo(*goal);
    }
}

bool AutoPlayer::StepOffSwitch(const Vector3& goal) {
    const Vector3 hero = HeroPosition(m_dungeon);
    if (m_stepOff) {
        if (m_stepOff->first == goal && glm::distance(hero, goal) < kStepOff) {
            WalkTo(m_stepOff->second);
            // Where a wall is nearer, as far as he got is enough.
            if (!m_holdsStick) m_stepOff.reset();
            return true;
        }
        m_stepOff.reset();
        return false;
    }
    // Standing at a switch that offers nothing, as after a door's button has been pressed twice, a player steps off
    // and comes back for its button.
    const bool isSwitch = std::ranges::count(ArmedPlaces<ObjectSwitch>(), goal) > 0;
    if (!isSwitch || m_holdsStick || glm::distance(hero, goal) > kOnSwitch || Offered("BtnEvent")) return false;
    // Towards the companion, the way he came, which is open.
    const Vector3 back = m_dungeon->m_Aisha->_position() - goal;
    const Vector3 away = glm::length(back) > kArrived ? math::Normalized(back) : -math::kForward;
    m_stepOff.emplace(goal, goal + away * kStepOff * 1.5f);
    return StepOffSwitch(goal);
}

void AutoPlayer::WalkTo(const Vector3& goal) {
    const Vector3 hero = HeroPosition(m_dungeon);
    // Heading straight for the next corner but one would leave him caught on the near one: slid a hair past a wall's
    // end, he would push square into the wall. The first corner is where he stands.
    Vector3 swerve(0.0f);
    const std::vector<Vector3> corners = navigation::FindPath(hero, goal).corners;
    for (const Vector3& corner : corners | std::views::drop(1)) {
        const Vector3 step(corner.x - hero.x, 0.0f, corner.z - hero.z);
        if (glm::length(step) > kArrived) return Pull(math::Normalized(step) + swerve);
        swerve = math::Normalized(step) * kSwerve;
    }
    if (std::ranges::count(ArmedPlaces<DoorArea>(), goal) > 0) return Pull(math::kForward);
    Rest();
}

void AutoPlayer::Pull(const Vector3& direction) {
    const float cameraYaw = m_dungeon->GameCamera->transform()->eulerAngles().y / math::kRadToDeg;
    const float heading = math::Atan2(direction.x, direction.z) - cameraYaw;
    if (!std::exchange(m_holdsStick, true)) {
        // The stick's base goes to where the finger lands.
        input::Press(kStickCentre);
        m_run.Step();
    }
    input::Move(kStickCentre + Vector2(math::Sin(heading), math::Cos(heading)) * kPullPixels);
    m_run.Step();
}

bool AutoPlayer::IsSkillRunning() const {
    const AproPlayer::PlayerState state = m_dungeon->m_Player->curState();
    return state == AproPlayer::PlayerState::ActiveSkill || state == AproPlayer::PlayerState::Burst;
}

bool AutoPlayer::SteersCompanion() const {
    return m_dungeon->m_Player->AutoPlay();
}

bool AutoPlayer::IsDue(int64_t& last, int frames) const {
    if (m_run.frames() - last < frames) return false;
    last = m_run.frames();
    return true;
}

}  // namespace playtest
