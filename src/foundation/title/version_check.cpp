/*
 * Compares the version of this build with the one in the remote configuration and reports through
 * eventCallback whether they differ. The steps run strictly in turn: dependencies, defaults,
 * fetch, activation, comparison. If the configuration is unavailable or the fetch fails, the
 * answer is false and the start goes on.
 */
#include "foundation/title/version_check.h"

#include "foundation/common/utility.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {
constexpr const char* kVersionKey = "BuildVersion_5";
}

void VersionCheck::Describe(Schema<VersionCheck>& schema) {
    schema.Optional("versionName", &VersionCheck::versionName);
}

void VersionCheck::AppVersionCheck() {
    services::remoteConfig().CheckDependencies().OnCompleted(
        Bind(this, [this](const Operation<RemoteConfig::Status>& check) {
            if (check.Succeeded() && check.result() == RemoteConfig::Status::Available) return Init();
            Utility::SafeInvoke(eventCallback, false);
        }));
}

void VersionCheck::Init() {
    // The default is this build's own version, so that a server which lacks the key never locks anybody out.
    const RemoteConfig::Values defaults{{kVersionKey, services::device().applicationVersion()}};
    services::remoteConfig().SetDefaults(defaults).OnCompleted(Bind(this, [this](const Operation<bool>&) {
        Log::Debug("RemoteConfig configured and ready!");
        StartRoutine(IFatchDataAsync());
    }));
}

Routine VersionCheck::IFatchDataAsync() {
    FatchDataAsync();
    co_return;
}

Operation<bool> VersionCheck::FatchDataAsync() {
    Operation<bool> fetch = services::remoteConfig().Fetch(0.0f);
    fetch.OnCompleted(Bind(this, &VersionCheck::FatchComplete));
    return fetch;
}

void VersionCheck::FatchComplete(const Operation<bool>& task) {
    if (!task.Succeeded()) return Utility::SafeInvoke(eventCallback, false);
    // The comparison waits for the activation, so that it reads the values just fetched.
    services::remoteConfig().Activate().OnCompleted(Bind(this, [this](const Operation<bool>&) {
        const std::string current = services::remoteConfig().GetString(kVersionKey);
        // The texts are compared for equality, with no order of versions: "1.2" on the server
        // against a build "1.2.0" already counts as an update.
        Utility::SafeInvoke(eventCallback, current != services::device().applicationVersion());
    }));
}
