#pragma once

#include <string>
#include <string_view>

#include "foundation/base/scene_singleton.h"
#include "platform/services/localization.h"

/// The game's texts in the selected language. A missing key yields the key followed by ":Null".
/// `FormatText` fills a text's placeholders.
class LocalizeManager : public SceneSingleton<LocalizeManager> {
public:
    static constexpr std::string_view kInterfaceTable = "UILocalization";
    static constexpr std::string_view kDescriptionTable = "InGameNative";

    std::string GetUIValue(std::string_view key) const;
    std::string GetDescValue(std::string_view key) const;
    /// 0 English, 1 Japanese, 2 Korean; any other position throws.
    void SetLanguae(int index);
};
