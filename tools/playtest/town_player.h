#pragma once

#include <string_view>

#include "playtest/run.h"

struct EquipEntity;

namespace playtest {

struct TownWays {
    bool album = false;   // a picture after every tap
    bool frugal = false;  // claims and sells, but buys, wears, enchants and upgrades nothing
};

/// The automatic player's ways in the town. Like him, it may look at the game's state but acts only by touches.
class TownPlayer {
public:
    explicit TownPlayer(Run& run, TownWays ways = {}) : m_run(run), m_ways(ways) {}

    /// Whether the town shows its chapter view, with no popup or fade over it.
    static bool IsAtCamp();
    /// Whether a panel waits for a drag.
    static bool IsLessonOpen();
    /// Makes the gesture or presses the button that an open tutorial waits for. False when none waits for any.
    bool FollowTutorial();

    /// From the camp back to the camp: claims what is due, sells what is of no use, and buys, wears and enchants what
    /// makes the heroes stronger (a frugal player only claims and sells).
    void GoShopping();
    /// Starts the next story chapter once its waves are beaten and its ticket can be paid; otherwise a wave run, after
    /// resting or paying for a refill.
    void SetOut();

private:
    void ClaimQuests();
    void ClaimChapterRewards();
    void SellGoods();
    void ImproveGear();
    void OpenPiece(const EquipEntity& piece);
    void EquipBuffs();
    void UpgradeBuffs();
    void BuyTalent();
    void BuySkin();

    void SelectChapter(int chapter);
    /// Taps, and waits for the fade that may follow.
    void Press(std::string_view object);
    void Press(Ref<SceneObject> object);

    Run& m_run;
    TownWays m_ways;
};

}  // namespace playtest
