#pragma once

#include <optional>

#include "platform/services/remote_config.h"

/// Remote values from one JSON object of texts. Without an address it is not available.
class HttpRemoteConfig final : public RemoteConfig, public Tracked {
public:
    HttpRemoteConfig(std::string address, int timeoutSeconds);

    Operation<Status> CheckDependencies() override;
    Operation<bool> SetDefaults(Values defaults) override;
    Operation<bool> Fetch(float maxAgeSeconds) override;
    Operation<bool> Activate() override;
    std::string GetString(std::string_view key) const override;

private:
    void Accept(const Operation<std::string>& request);

    std::string m_address;
    int m_timeoutSeconds;
    Values m_defaults;
    Values m_fetched;
    Values m_active;
    std::optional<float> m_fetchTime;
};
