#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/operation.h"

/// Named texts that the publisher can change without a new build.
class RemoteConfig {
public:
    enum class Status { Available, NotConfigured };
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfig() = default;

    virtual Operation<Status> CheckDependencies() = 0;
    virtual Operation<bool> SetDefaults(Values defaults) = 0;
    /// Asks the server, unless the last answer is younger than the given age.
    virtual Operation<bool> Fetch(float maxAgeSeconds) = 0;
    /// Puts what was fetched to use.
    virtual Operation<bool> Activate() = 0;
    /// The active value, else the default, else the empty text.
    virtual std::string GetString(std::string_view key) const = 0;
};
