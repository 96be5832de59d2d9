#pragma once

#include <string>
#include <string_view>

#include "platform/core/callback.h"

/// Named texts that can be kept away from the device. `Save` and `Load` report through their events in a later frame.
class CloudSave {
public:
    virtual ~CloudSave() = default;

    /// Empty for a variable that was never set or loaded.
    virtual std::string GetString(std::string_view name) const = 0;
    virtual void SetString(std::string_view name, std::string value) = 0;

    /// Stores all variables.
    virtual void Save() = 0;
    /// Replaces all variables by the stored ones. It succeeds, with none, when nothing was ever stored.
    virtual void Load() = 0;

    Event<> initializeComplete;
    Event<bool> signedInChanged;
    Event<bool> saveComplete;  // true: success
    Event<bool> loadComplete;
};

/// Panels that lie over the game until the player closes them.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void ShowAchievements() = 0;
    /// An empty id shows every board.
    virtual void ShowLeaderboards(std::string_view boardId) = 0;
};
