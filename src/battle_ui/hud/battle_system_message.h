#pragma once

#include <string>

#include "foundation/base/scene_singleton.h"

/// The HUD's feed of battle messages.
class BattleSystemMessage : public SceneSingleton<BattleSystemMessage> {
public:
    /// A reward line, with the icon at `path`.
    void ShowMessage(const std::string& path, const std::string& name);
};
