#pragma once

#include "platform/core/clock.h"
#include "platform/scene/component.h"
#include "platform/services/ads.h"

class Button;
class Image;
class Text;

/// Advertisements without a network: a placement is the address of a template with an `AdPlacard`.
class PlacardAds final : public AdNetwork {
public:
    std::unique_ptr<Ad> MakeInterstitial(const std::string& placement) override;
    std::unique_ptr<Ad> MakeRewarded(const std::string& placement) override;
};

/// A full-screen picture that stops the game's time, and offers its close button after a countdown.
class AdPlacard : public Component {
public:
    static void Describe(Schema<AdPlacard>& schema);

    const AdReward& reward() const { return m_reward; }

    Callback<bool> dismissed;  // true: it was watched to the end

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Routine CountDown();
    void Dismiss(bool watched);

    float m_seconds = 0.0f;
    AdReward m_reward;
    Ref<SceneObject> m_countdown;  // shown until the time is up
    Ref<Text> m_secondsLeft;
    Ref<Image> m_dial;
    Ref<Button> m_close;
    Ref<Button> m_skip;  // optional: leaves early, without the reward
    TimeHold m_freeze;
};
