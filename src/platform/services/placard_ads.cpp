/*
 * Plays advertisements from local templates. `PlacardAd` loads a template, shows a copy of it and
 * reports each step through the callbacks of `Ad`, which it posts to the frame loop and does not
 * call directly. `AdPlacard` is the panel on screen: it holds the game's time, counts down, and
 * tells the ad through `dismissed` whether it was watched to the end.
 */
#include "platform/services/placard_ads.h"

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

template <>
struct Codec<AdReward> {
    static void Read(AdReward& reward, const Node& node, const ReadContext&) {
        // Fields other than these two are refused, and both must be there once a reward is given.
        node.AllowOnly({"amount", "type"});
        reward = {node.Require("amount").As<double>(), node.Require("type").text()};
    }
};

namespace {

class PlacardAd final : public Ad {
public:
    PlacardAd(std::string placement, bool rewarded) : m_placement(std::move(placement)), m_rewarded(rewarded) {}

    void Load() override {
        Later([this] {
            try {
                m_template = content::LoadTemplate(m_placement)->GetComponent<AdPlacard>();
                // A template without the component leaves `m_template` null, so `IsLoaded` stays
                // false after this failure.
                if (!m_template) throw std::runtime_error(fmt::format("{} has no AdPlacard", m_placement));
            } catch (const std::runtime_error& error) {
                return failedToLoad(error.what());
            }
            loaded();
        });
    }

    bool IsLoaded() const override { return static_cast<bool>(m_template); }

    void Show() override {
        if (!IsLoaded()) return Later([this] { failedToShow("the ad is not loaded"); });
        // Taking the template out makes `IsLoaded` false at once, so each showing needs its own
        // `Load`.
        const Ref<AdPlacard> placard = Instantiate(std::exchange(m_template, nullptr));
        // The reward is copied into the function, because the placard that owns it is destroyed
        // right after the call. It is reported only for a rewarded ad watched to the end, and is
        // posted ahead of `closed`, which follows in every case.
        placard->dismissed = Bind(this, [this, reward = placard->reward()](bool watched) {
            if (watched && m_rewarded) Later([this, reward] { rewardEarned(reward); });
            Later([this] { closed(); });
        });
        Later([this] { opening(); });
    }

private:
    template <class F>
    void Later(F function) {
        frame_loop::Post(Callback<>(Bind(this, std::move(function))));
    }

    std::string m_placement;
    bool m_rewarded;
    Ref<AdPlacard> m_template;
};

}  // namespace

std::unique_ptr<Ad> PlacardAds::MakeInterstitial(const std::string& placement) {
    return std::make_unique<PlacardAd>(placement, false);
}

std::unique_ptr<Ad> PlacardAds::MakeRewarded(const std::string& placement) {
    return std::make_unique<PlacardAd>(placement, true);
}

void AdPlacard::Describe(Schema<AdPlacard>& schema) {
    schema.Required("seconds", &AdPlacard::m_seconds);
    schema.Optional("reward", &AdPlacard::m_reward);
    schema.Required("countdown", &AdPlacard::m_countdown);
    schema.Required("secondsLeft", &AdPlacard::m_secondsLeft);
    schema.Required("dial", &AdPlacard::m_dial);
    schema.Required("close", &AdPlacard::m_close);
    schema.Optional("skip", &AdPlacard::m_skip);
}

// The hold lasts exactly as long as the component is enabled, so time is let go even if the
// placard disappears without `Dismiss`.
void AdPlacard::OnEnable() {
    m_freeze.Hold(0.0f);
}

void AdPlacard::Start() {
    // This button is hidden until the countdown ends, which is why a click on it counts as
    // watched. Skipping counts as not watched.
    m_close->onClick.Subscribe(Bind(this, [this] { Dismiss(true); }));
    if (m_skip) m_skip->onClick.Subscribe(Bind(this, [this] { Dismiss(false); }));
    StartRoutine(CountDown());
}

void AdPlacard::OnDisable() {
    m_freeze.Release();
}

Routine AdPlacard::CountDown() {
    m_close->object()->SetActive(false);
    // Uses real time, since the placard itself has stopped the game's time. With 5 seconds set and
    // 4.2 left, the label reads "5" and the dial stands at 0.84. With 0 set, the loop and its
    // division are skipped and the close button appears straight away.
    for (float left = m_seconds; left > 0.0f; left -= Clock::realDeltaTime()) {
        m_secondsLeft->text(std::to_string(static_cast<int>(std::ceil(left))));
        m_dial->fillAmount(left / m_seconds);
        co_await Wait::NextFrame();
    }
    m_countdown->SetActive(false);
    if (m_skip) m_skip->object()->SetActive(false);
    m_close->object()->SetActive(true);
}

void AdPlacard::Dismiss(bool watched) {
    // Has to come before the destruction, since the callback is a member of a component on that
    // object.
    dismissed(watched);
    DestroyImmediate(object());
}
