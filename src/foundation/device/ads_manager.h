#pragma once

#include <memory>
#include <string>

#include "foundation/base/scene_singleton.h"
#include "platform/services/ads.h"

/// Keeps one advertisement of each kind loaded for the scene. An opener sets a callback and then asks for the ad.
class AdsManager : public SceneSingleton<AdsManager> {
public:
    /// Each shows its ad as soon as one has loaded.
    void AdsShow();
    void AdsShowReward();

    void RequestInterstitial();
    void RequestRewardInterstitial();

    Callback<> eventCallback;            // when an interstitial closes; stays set
    Callback<bool> eventRewardCallback;  // with true when a reward is earned; stays set

protected:
    void OnAwake() override;

private:
    Routine ShowAd();
    Routine ShowAdReward();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();

    void HandleRewardedAdLoaded() {}
    void HandleRewardedAdFailedToLoad(const std::string& /*message*/) {}
    void HandleRewardedAdOpening() {}
    void HandleRewardedAdFailedToShow(const std::string& /*message*/) {}
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleRewardedAdClosed();

    std::unique_ptr<Ad> interstitial;
    std::unique_ptr<Ad> rewardedAd;
};
