/*
 * Keeps one interstitial and one rewarded ad requested ahead of need and shows them on demand.
 * Both are requested on waking; a show call starts a named routine that checks once a frame until
 * its ad has loaded. Closing an ad requests its successor. The game hears back through
 * `eventCallback` when an interstitial closes and through `eventRewardCallback` when a reward is
 * earned.
 */
#include "foundation/device/ads_manager.h"

#include "foundation/common/utility.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

void AdsManager::OnAwake() {
    RequestInterstitial();
    RequestRewardInterstitial();
}

void AdsManager::RequestInterstitial() {
    interstitial = services::ads().MakeInterstitial(services::settings().interstitialPlacement);
    interstitial->Load();
    interstitial->loaded.Subscribe(Bind(this, &AdsManager::HandleOnAdLoaded));
    interstitial->failedToLoad.Subscribe(Bind(this, &AdsManager::HandleOnAdFailedToLoad));
    interstitial->opening.Subscribe(Bind(this, &AdsManager::HandleOnAdOpened));
    interstitial->closed.Subscribe(Bind(this, &AdsManager::HandleOnAdClosed));
}

void AdsManager::RequestRewardInterstitial() {
    // Replaces the previous ad, so the handlers have to be subscribed again on each new one.
    rewardedAd = services::ads().MakeRewarded(services::settings().rewardedPlacement);
    rewardedAd->Load();
    rewardedAd->loaded.Subscribe(Bind(this, &AdsManager::HandleRewardedAdLoaded));
    rewardedAd->failedToLoad.Subscribe(Bind(this, &AdsManager::HandleRewardedAdFailedToLoad));
    rewardedAd->opening.Subscribe(Bind(this, &AdsManager::HandleRewardedAdOpening));
    rewardedAd->failedToShow.Subscribe(Bind(this, &AdsManager::HandleRewardedAdFailedToShow));
    rewardedAd->rewardEarned.Subscribe(Bind(this, &AdsManager::HandleUserEarnedReward));
    rewardedAd->closed.Subscribe(Bind(this, &AdsManager::HandleRewardedAdClosed));
}

// A request that is still waiting is replaced: it would otherwise show the next ad too.
void AdsManager::AdsShow() {
    StopRoutine("ShowAd");
    StartRoutine(ShowAd(), "ShowAd");
}

void AdsManager::AdsShowReward() {
    // The name differs from the interstitial's, so replacing one waiting request leaves the other
    // running.
    StopRoutine("ShowAdReward");
    StartRoutine(ShowAdReward(), "ShowAdReward");
}

Routine AdsManager::ShowAd() {
    while (!interstitial->IsLoaded()) co_await Wait::NextFrame();
    // The member is read anew at each check, so an ad requested during the wait is the one shown.
    interstitial->Show();
}

Routine AdsManager::ShowAdReward() {
    while (!rewardedAd->IsLoaded()) co_await Wait::NextFrame();
    rewardedAd->Show();
}

void AdsManager::HandleOnAdLoaded() {
    Log::Debug("HandleAdLoaded event received");
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Warning("HandleFailedToReceiveAd event received with message: {}", message);
}

void AdsManager::HandleOnAdOpened() {
    Log::Debug("HandleAdOpened event received");
}

void AdsManager::HandleOnAdClosed() {
    Log::Debug("HandleAdClosed event received");
    RequestInterstitial();  // destroys the closed ad
    // Called after the new request, so a callback that asks for another ad waits for the fresh one
    // and not the closed one.
    Utility::SafeInvoke(eventCallback);
}

void AdsManager::HandleUserEarnedReward(const AdReward& reward) {
    Log::Debug("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
    // Passes only `true`; the amount and type go no further than the log.
    Utility::SafeInvoke(eventRewardCallback, true);
}

void AdsManager::HandleRewardedAdClosed() {
    // Closing reports nothing to the game, since the reward has its own event.
    RequestRewardInterstitial();
}
