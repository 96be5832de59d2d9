#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle_ui/popup/base_popup.h"

class Image;
class Text;
struct Sprite;

/// Announces what the player has just received. `name` is a text key.
class UIPanelPopupInAppReward : public BasePopup {
public:
    enum class eInAppReward { DIAMOND, GOLD, AD, Ticket };

    static void Describe(Schema<UIPanelPopupInAppReward>& schema);

    /// A count above 0 follows the name.
    void SetData(std::string_view imagePath, std::string_view name, int count = 0);
    void SetData(eInAppReward type, int value);
    /// With a picture from the content loader, at its own size.
    void SetDataLoadAsset(std::string imagePath, std::string_view name);
    void Close() override;

private:
    void Update() override;

    void Announce(Asset<Sprite> picture, std::string_view text);

    std::array<Asset<Sprite>, 4> sprites;  // by `eInAppReward`
    Ref<Image> Icon;
    Ref<Image> ImageSkin;
    Ref<Text> textValue;
    Ref<Transform> TrFx;
    bool IsLoadAsset = false;
    float x = 0.0f;  // the glow's angle
    std::string strTreauresReward = "TreauresReward";
};
