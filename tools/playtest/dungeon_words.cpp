/*
 * Adds words that play the dungeon or the town by themselves, and values that report on the run
 * and its tally. `follow-arrow` and `play` hand Run::Until a callback that steers for a frame at a
 * time until the script's condition holds, then let go of the controls. ArrowFollower keeps the
 * finger's state and three timers between those calls; each timer grows by one frame's length a
 * call, so Act must run once a frame for its limits to mean seconds.
 */
#include <fstream>

#include "dungeon/level/stage_last_room.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/indicator/indicator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "playtest/arena.h"
#include "playtest/auto_player.h"
#include "playtest/screen.h"
#include "playtest/town_player.h"
#include "town/lobby/ui_lobby.h"

namespace playtest {
namespace {

/// The most memory that the process has held so far, as the system counts it; 0 where it does not say.
int PeakResidentMegabytes() {
    // Where the file does not exist the stream fails to open, the loop never runs and the result
    // is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The figure is in kB with its unit behind it: stoi skips the leading blanks and stops at
        // the unit, so 512000 kB gives 500.
        if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) / 1024;
    }
    return 0;
}

constexpr float kPlaySeconds = 1800.0f;

// Chapters count from 0, and kChapterCount itself is already refused. A fraction is cut off after
// the range check, so 2.7 means chapter 2.
int Chapter(const std::string& text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number || *number < 0 || *number >= UILobby::kChapterCount) throw Failure("'{}' is no chapter", text);
    return static_cast<int>(*number);
}

// Looks up without inserting, so asking about a chapter that has no entry gives 0 and leaves the
// tally as it is.
int Counted(const std::map<int, int>& counts, int chapter) {
    const auto found = counts.find(chapter);
    return found == counts.end() ? 0 : found->second;
}

/// A newcomer who walks only where the way's arrow points, and lets go of the stick, so that the fighter strikes,
/// whenever it is not shown. Pushing along it with no headway for a while is a fault: the arrow led into a dead end.
class ArrowFollower {
public:
    static constexpr Vector2 kFinger{540.0f, 600.0f};
    static constexpr float kReach = 150.0f;       // pixels from where the finger landed
    static constexpr float kStuckSeconds = 3.0f;  // of pushing along the arrow
    static constexpr float kHeadwayMetres = 0.6f;
    static constexpr float kLandAgainSeconds = 1.0f;  // of holding the stick while he does not walk
    static constexpr float kUntoldSeconds = 3.0f;     // with nothing on the screen to say where to go

    explicit ArrowFollower(Run& run) : m_popups(run) {}

    // One frame's turn. Popups come first, then the check that something shows the way, then the
    // fight, and only then walking; each early return but the walking ones releases the stick.
    void Act(Run& run) {
        // The early returns here and for a missing dungeon leave m_untold as it stands: such
        // frames neither add to it nor clear it.
        if (m_popups.AnswerPopup()) return LetGo();
        const Ref<InGameManager> dungeon = InGameManager::Instance_noneCreate();
        const std::vector<Ref<SceneObject>> arrows = FindAll("Arrows/Exit");  // while shown
        const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate();
        const bool fighting = monsters && monsters->IsBattle;
        if (!dungeon || !dungeon->m_Player) return LetGo();
        // Something on the screen always says where to go: the arrow, the exit itself or a monster to fight.
        const bool told = !arrows.empty() || ExitInSight(*dungeon) || (monsters && MonsterInSight(*monsters));
        // In the Story state he cannot be expected to find his way, so the count starts again as
        // if he had been told.
        const bool held = dungeon->m_Player->curState() == AproPlayer::PlayerState::Story;
        m_untold = told || held ? 0.0f : m_untold + Clock::kFrameSeconds;
        // Only an unbroken stretch gets here, since a single frame with a hint sets the count back
        // to 0. The picture is taken before the throw, while the screen still shows the fault.
        if (m_untold > kUntoldSeconds) {
            run.Shot("arrow_gone.png");
            throw Failure("for {} s neither the way's arrow, nor the exit, nor a monster showed", kUntoldSeconds);
        }
        // Stands after the count above on purpose of order: a battle with no monster on the screen
        // still adds to m_untold, although the stick is free.
        if (fighting) return LetGo();
        if (arrows.empty()) {
            if (!WalkToExitInSight(run, *dungeon)) LetGo();
            return;
        }
        // The arrow's own up axis is the way it points on the screen. Dropping z and normalizing
        // gives a push of full length whatever its tilt.
        const Vector3 up = arrows.front()->transform()->up();
        Steer(run, *dungeon, math::Normalized(Vector2(up.x, up.y)));
    }

    // May be called on any frame, pressed or not: the exchange lets a release through only once
    // for each press. Clearing m_held gives the next landing its full second.
    void LetGo() {
        m_held = 0.0f;
        if (std::exchange(m_pressed, false)) input::Release();
    }

private:
    static bool OnScreen(const Vector3& world) {
        const Ref<Camera> camera = Camera::Main();
        // Without a camera the point gets a negative z, so the test below calls it off the screen.
        const Vector3 point = camera ? indicator::ScreenPosition(camera, world) : Vector3(-1.0f);
        // A point behind the camera can still have x and y within the screen, hence the test of z.
        // The edges count as inside.
        return point.z > 0.0f && point.x >= 0.0f && point.x <= kScreenWidth && point.y >= 0.0f &&
               point.y <= kScreenHeight;
    }

    static bool ExitInSight(const InGameManager& dungeon) {
        return dungeon.LastRoom && dungeon.LastRoom->IndicatorTarget() &&
               OnScreen(dungeon.LastRoom->IndicatorTarget()->transform()->position());
    }

    static bool MonsterInSight(const MonsterManager& monsters) {
        return std::ranges::any_of(monsters.listMons(), [](const Ref<Monster>& monster) {
            return monster && monster->_activeInHierarchy() && OnScreen(monster->_position());
        });
    }

    /// With the arrow away because the exit is in sight, he walks at it on the screen.
    bool WalkToExitInSight(Run& run, const InGameManager& dungeon) {
        const Ref<Camera> camera = Camera::Main();
        if (!dungeon.LastRoom || !camera) return false;
        const Vector3 exit =
            indicator::ScreenPosition(camera, dungeon.LastRoom->IndicatorTarget()->transform()->position());
        const Vector3 fighter = indicator::ScreenPosition(camera, dungeon.m_Player->_position());
        // Less than a pixel apart there is no direction left to normalize. Returning false makes
        // Act release the stick.
        if (!indicator::IsVisible(exit) || glm::length(Vector2(exit - fighter)) < 1.0f) return false;
        Steer(run, dungeon, math::Normalized(Vector2(exit - fighter)));
        return true;
    }

    // The first call only lands the finger and sets the anchor; the push begins with the next one.
    // From then on the fighter must leave a circle of kHeadwayMetres around the anchor before
    // kStuckSeconds of walking are up.
    void Steer(Run& run, const InGameManager& dungeon, Vector2 way) {
        if (!m_pressed) {
            input::Press(kFinger);
            m_pressed = true;
            m_anchor = dungeon.m_Player->_position();
            m_pushed = 0.0f;
            return;
        }
        // The finger is placed from its landing point, not from its last place, so pushes do not
        // add up: a way of (1, 0) puts it at (690, 600) on every frame.
        input::Move(kFinger + way * kReach);
        const Vector3 at = dungeon.m_Player->_position();
        // Only while the stick walks him: a scene, a fade or a lesson that holds him is no dead end.
        const bool walking = dungeon.m_Player->curState() == AproPlayer::PlayerState::MOVE;
        // A finger that landed while the stick was off walks nothing: it lands anew.
        m_held = walking ? 0.0f : m_held + Clock::kFrameSeconds;
        // After the release m_pressed is false, so the next call of Steer presses again and sets a
        // new anchor.
        if (m_held > kLandAgainSeconds) return LetGo();
        // Headway moves the anchor along and restarts the count. Walking to and fro within 0.6 m
        // of one anchor is therefore as much a dead end as standing at a wall.
        if (!walking || glm::length(math::Flat(at - m_anchor)) > kHeadwayMetres) {
            m_anchor = at;
            m_pushed = 0.0f;
            return;
        }
        m_pushed += Clock::kFrameSeconds;
        if (m_pushed > kStuckSeconds) {
            run.Shot("arrow_dead_end.png");
            throw Failure("following the arrow he got no farther than ({:.1f}, {:.1f}) for {} s", at.x, at.z,
                          kStuckSeconds);
        }
    }

    AutoPlayer m_popups;  // answers what pops up as the automatic player does
    // True from input::Press to input::Release; LetGo relies on it to keep the two paired.
    bool m_pressed = false;
    // Where the present count of m_pushed began.
    Vector3 m_anchor{0.0f};
    // Seconds of walking since m_anchor was set.
    float m_pushed = 0.0f;
    // Seconds in a row with the finger down and the fighter not walking.
    float m_held = 0.0f;
    // Seconds in a row with no arrow, exit or monster in sight, outside story scenes.
    float m_untold = 0.0f;
};

}  // namespace

void AddDungeonWords(Language& language) {
    language.AddCommand(
        "follow-arrow until CONDITION [within SECONDS] (walks where the way's arrow points, else lets go)",
        [&language](Words& words) -> Action {
            if (!words.Skip("until")) throw Failure("'until' must follow 'follow-arrow'");
            const Condition done = language.ReadCondition(words);
            return [done, limit = Language::ReadLimit(words, kPlaySeconds)](Run& run) {
                // A new follower for each command, so no timer or press is carried over from an
                // earlier line.
                ArrowFollower follower(run);
                run.Until(done, limit, [&] { follower.Act(run); });
                // The condition may come true in the middle of a push; without this the finger
                // would stay down for the script's next line.
                follower.LetGo();
            };
        });
    language.AddCommand(
        "play [frugal] until CONDITION [within SECONDS] (frugal: keeps his first gear, buys and enchants nothing)",
        [&language](Words& words) -> Action {
            // The optional word has to be tried before `until`, the order in which the usage has
            // them.
            const bool frugal = words.Skip("frugal");
            if (!words.Skip("until")) throw Failure("'until' must follow 'play'");
            const Condition done = language.ReadCondition(words);
            return [done, frugal, limit = Language::ReadLimit(words, kPlaySeconds)](Run& run) {
                AutoPlayer player(run, frugal);
                run.automatic(true);
                run.Until(done, limit, [&player] { player.Act(); });
                // Rest comes while the run is still marked automatic; the mark is taken off last.
                player.Rest();
                run.automatic(false);
            };
        });
    language.AddCommand("go-shopping [album] (a picture after every tap)", [](Words& words) -> Action {
        return [album = words.Skip("album")](Run& run) { TownPlayer(run, {.album = album}).GoShopping(); };
    });
    language.AddCommand("open-waves CHAPTER [FLOOR]", [](Words& words) -> Action {
        const int chapter = static_cast<int>(words.TakeNumber("the chapter"));
        // The floor is 1 when left out, whereas the stage of open-story is 0. Fractions are cut
        // off in both.
        return [chapter, floor = static_cast<int>(words.TakeNumberOr(1.0f))](Run& run) {
            arena::LoadWaves(chapter, floor);
            run.Step();
        };
    });
    language.AddCommand("open-story CHAPTER [STAGE]", [](Words& words) -> Action {
        const int chapter = static_cast<int>(words.TakeNumber("the chapter"));
        return [chapter, stage = static_cast<int>(words.TakeNumberOr(0.0f))](Run& run) {
            arena::LoadStory(chapter, stage);
            run.Step();
        };
    });
    language.AddValue("frames", Value::Of([] { return Run::Current().frames(); }));
    language.AddValue("drawnPerSecond", Value::Of([] { return Run::Current().drawnPerSecond(); }));
    language.AddValue("drawnFrames", Value::Of([] { return Run::Current().drawnFrames(); }));
    language.AddValue("peakResidentMB", Value::Of(PeakResidentMegabytes));
    language.AddValues("runs:CHAPTER (set out on by the automatic player)", [](const std::string& chapter) {
        // Chapter runs in the capture, while the script is read, so a wrong chapter fails before
        // play. The count itself is looked up at each reading.
        return Value::Of([chapter = Chapter(chapter)] { return Counted(Run::Current().tally().runs, chapter); });
    });
    language.AddValues("deaths:CHAPTER (runs lost while the automatic player played)", [](const std::string& chapter) {
        return Value::Of([chapter = Chapter(chapter)] { return Counted(Run::Current().tally().deaths, chapter); });
    });
    language.AddValues("fights:CHAPTER (how many the automatic player won, and their median and longest seconds)",
                       [](const std::string& chapter) {
                           return Value::Of([chapter = Chapter(chapter)] {
                               // A copy, so that sorting does not disturb the order in the tally.
                               std::vector<float> seconds = Run::Current().tally().fights[chapter];
                               // Has to return here: an empty list has no middle and no last
                               // element to read below.
                               if (seconds.empty()) return std::string("none");
                               std::ranges::sort(seconds);
                               return fmt::format("{}, median {:.0f} s, longest {:.0f} s", seconds.size(),
                                                  seconds[seconds.size() / 2], seconds.back());
                           });
                       });
    language.AddValue("run.waves", Value::Of([] {
                          const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate();
                          // Reads 0 where there is no monster manager, so a script can compare it
                          // in any scene without a failure.
                          return monsters ? monsters->m_StageWave : 0;
                      }));
}

}  // namespace playtest
