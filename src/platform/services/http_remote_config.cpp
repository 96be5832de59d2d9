/*
 * Serves texts by key from three sets of values: defaults, the last fetched and the active ones.
 * Fetch downloads and parses a new set without showing it, Activate puts it to use, and GetString
 * reads the active set before the defaults.
 */
#include "platform/services/http_remote_config.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/services/http.h"
#include "platform/services/later.h"
#include "platform/services/text_map.h"

namespace {
constexpr int64_t kMaxBytes = int64_t{64} * 1024;
}

HttpRemoteConfig::HttpRemoteConfig(std::string address, int timeoutSeconds)
    : m_address(std::move(address)), m_timeoutSeconds(timeoutSeconds) {}

Operation<RemoteConfig::Status> HttpRemoteConfig::CheckDependencies() {
    return SucceedLater(m_address.empty() ? Status::NotConfigured : Status::Available);
}

Operation<bool> HttpRemoteConfig::SetDefaults(Values defaults) {
    m_defaults = std::move(defaults);
    return SucceedLater(true);
}

Operation<bool> HttpRemoteConfig::Fetch(float maxAgeSeconds) {
    if (m_address.empty()) return FailLater<bool>("no remote configuration address is set");
    // With a maximum age of 3600, a fetch made 600 seconds ago is still good and no request is
    // sent.
    if (m_fetchTime && Clock::realTime() - *m_fetchTime < maxAgeSeconds) return SucceedLater(true);

    Operation<bool> fetch;
    const auto finish = [this, fetch](const Operation<std::string>& request) {
        try {
            Accept(request);
        } catch (const std::runtime_error& error) {
            Log::Warning("The remote configuration was not fetched: {}", error.what());
            return fetch.Fail(error.what());
        }
        fetch.Succeed(true);
    };
    http::Get(m_address, {kMaxBytes, m_timeoutSeconds}).OnCompleted(Bind(this, finish));
    return fetch;
}

void HttpRemoteConfig::Accept(const Operation<std::string>& request) {
    if (!request.Succeeded()) throw std::runtime_error(request.error());
    // A failed request or parse throws before either member changes, so the earlier values and
    // their age survive.
    m_fetched = ParseTextMap(request.result(), http::Printable(m_address));
    m_fetchTime = Clock::realTime();
}

Operation<bool> HttpRemoteConfig::Activate() {
    // Before any successful fetch this set is empty, and the defaults continue to answer.
    m_active = m_fetched;
    return SucceedLater(true);
}

std::string HttpRemoteConfig::GetString(std::string_view key) const {
    for (const Values* values : {&m_active, &m_defaults}) {
        // An active value hides the default even when it is an empty text.
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}
