#pragma once

#include <memory>
#include <string>

#include "platform/core/callback.h"

struct AdReward {
    double amount = 0.0;
    std::string type;
};

/// One advertisement, good for one showing. Its events arrive on the main thread in a later frame, in the order in
/// which they happened, and end when it is destroyed. A handler may destroy it.
class Ad : public Tracked {
public:
    virtual void Load() = 0;
    /// True from a successful load until the showing.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<const std::string&> failedToShow;
    Event<const AdReward&> rewardEarned;  // a rewarded ad only, before `closed`
    Event<> closed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual std::unique_ptr<Ad> MakeInterstitial(const std::string& placement) = 0;
    virtual std::unique_ptr<Ad> MakeRewarded(const std::string& placement) = 0;
};
