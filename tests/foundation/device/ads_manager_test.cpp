/*
 * Requests interstitial and reward ads, steps the game until a named button turns up in the scene,
 * presses it, and checks what reaches the callbacks, the game clock and the log. The callbacks
 * capture locals of the test by reference, so the helper also steps after the press, to let the
 * closing take effect while the test still runs.
 */
#include "foundation/device/ads_manager.h"

#include "platform/ui/button.h"
#include "support/online_test.h"

namespace {

class AdsTest : public OnlineTest {
protected:
    static void PressWhenShown(std::string_view button) {
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(scene::Find(button)); })) << button;
        Step();
        scene::Find(button)->GetComponent<Button>()->Click();
        Step(3);
    }
};

TEST_F(AdsTest, AnInterstitialStopsTheGameAndCallsBackEachTimeItCloses) {
    int closings = 0;
    AdsManager::Instance()->eventCallback = Unowned([&] { ++closings; });
    AdsManager::Instance()->AdsShow();
    AdsManager::Instance()->AdsShow();
    // Two seconds are enough for the ad to load and stop the clock, but too few for its close
    // button to appear.
    StepSeconds(2.0f);
    EXPECT_EQ(Clock::timeScale(), 0.0f);
    EXPECT_FALSE(scene::Find("AdClose"));
    PressWhenShown("AdClose");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Clock::timeScale(), 1.0f);
    EXPECT_FALSE(scene::Find("Countdown")) << "two requests for one ad show it once";

    AdsManager::Instance()->AdsShow();
    EXPECT_TRUE(scene::Find("Countdown")) << "a loaded ad is shown at once";
    PressWhenShown("AdClose");
    EXPECT_EQ(closings, 2);
}

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndRewards) {
    std::vector<bool> rewards;
    AdsManager::Instance()->eventRewardCallback = Unowned([&](bool earned) { rewards.push_back(earned); });
    for (const char* button : {"AdSkip", "AdClose", "AdSkip"}) {
        AdsManager::Instance()->AdsShowReward();
        PressWhenShown(button);
    }
    // Three ads leave a single entry, because a skipped ad makes no call at all rather than one
    // with false.
    EXPECT_THAT(rewards, testing::ElementsAre(true));
    EXPECT_THAT(Log::Recent(),
                testing::Contains(testing::HasSubstr("HandleRewardedAdRewarded event received for 1 Reward")));
}

TEST_F(AdsTest, APlacementThatDoesNotLoadIsLoggedAndNeverShown) {
    Configure("interstitialPlacement: services/nothing");
    AdsManager::Instance()->AdsShow();
    StepSeconds(1.0f);
    EXPECT_EQ(Clock::timeScale(), 1.0f);
    EXPECT_THAT(Log::Recent(), testing::Contains(testing::HasSubstr("with message: templates/services/nothing")));
}

}  // namespace
