#pragma once

#include <string>

#include "platform/scene/operation.h"

/// Asks the remote configuration whether this build is the current one. A server that cannot be asked means that it is.
class VersionCheck : public Component {
public:
    static void Describe(Schema<VersionCheck>& schema);

    void AppVersionCheck();

    Callback<bool> eventCallback;  // true: an update is needed; stays set

private:
    void Init();
    Routine IFatchDataAsync();
    Operation<bool> FatchDataAsync();
    void FatchComplete(const Operation<bool>& task);

    std::string versionName;
};
