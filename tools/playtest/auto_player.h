#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/scene/scene_object.h"
#include "playtest/run.h"

class InGameManager;
class Monster;

namespace playtest {

/// Plays the game: the dungeons, and through `TownPlayer` the town. It may look at the game's state, but acts only by
/// touches.
class AutoPlayer {
public:
    /// A `frugal` player never upgrades: in the town he claims and sells, and pays for tickets and refills, but buys,
    /// wears, enchants and upgrades nothing, so he fights with the gear and charms that he started with.
    explicit AutoPlayer(Run& run, bool frugal = false) : m_run(run), m_frugal(frugal), m_lastProgress(run.frames()) {}

    /// Once before each frame; a tap or a flick steps the game further. Getting nowhere for long is a `Failure`.
    void Act();
    /// Lifts its finger.
    void Rest();
    /// True while a popup takes the touches; answers it as `Act` would.
    bool AnswerPopup();

private:
    void WatchProgress();
    /// Tallies the runs lost and how long the fights last.
    void TallyFights();
    /// True in the title, which it leaves by its prompt.
    bool StartFromTitle();
    /// Closes a panel that hides the title's prompt.
    void CloseTitlePanel();
    /// The achievements and leaderboards lie over everything.
    bool CloseRecords();
    bool TapIfOffered(std::string_view button);
    /// Taps the button of what the fighter stands at, unless it stayed when last tapped.
    bool UseWhatIsOffered();
    void Fight(Ref<Monster> target);
    bool EvadeWarning();
    /// Walks to the button of a bolt thrower nearby that has a monster in the way of its bolt. True while it does.
    bool GoToBoltThrower();
    /// Steps out of the way of a running saw, or waits beside it until it has gone by. True when it did either.
    bool KeepClearOfSaws();
    /// Flicks aside from a shot, or out of a warning, that is about to strike the hero.
    bool DodgeShot();
    /// Keeps out of the reach of a monster that crouches for a leap, until it has landed.
    bool StandOffLeap(Ref<Monster> target);
    void Explore();
    void WalkTo(const Vector3& goal);
    /// True while it walks off a switch at `goal` that offers no button, to come back for it.
    bool StepOffSwitch(const Vector3& goal);
    /// Puts the finger on the stick, if it is not there, and pulls it so that the hero heads along `direction`.
    void Pull(const Vector3& direction);
    /// True while the stick walks the companion herself: she needs no hand then, however spent she is.
    bool SteersCompanion() const;
    bool IsSkillRunning() const;
    /// True, and counting anew, when `frames` have passed since it last was.
    bool IsDue(int64_t& last, int frames) const;

    Run& m_run;
    bool m_frugal;
    Ref<InGameManager> m_dungeon;
    std::optional<int64_t> m_fightSince;  // the frame
    bool m_holdsStick = false;
    std::set<std::string> m_situations;               // of this scene; a new one is progress
    std::map<const Transform*, Vector3> m_sawPlaces;  // where each saw stood at the last look
    int64_t m_lastProgress;
    int64_t m_lastLook = 0;
    int64_t m_lastSkill = 0;
    int64_t m_lastBurst = -1000000;
    int64_t m_lastEvade = 0;
    int64_t m_lastUse = -(1 << 20);  // when it last tapped the button of what it stood at
    int64_t m_lastAnswer = 0;
    bool m_useRefused = false;
    std::optional<std::pair<Vector3, Vector3>> m_stepOff;  // the switch, and where to step to
};

}  // namespace playtest
