#pragma once

#include <string>
#include <string_view>

#include "battle_ui/popup/base_popup.h"

class Button;
class Image;
class Text;

/// Offers a skin for diamonds.
class UIPanelPopupCommon : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupCommon>& schema);

    /// `name` and `desc` are text keys.
    void SetData(uint32_t id, int price, std::string iconPath, std::string name, std::string_view desc);
    void Close() override;

private:
    void Start() override;

    void Buy();

    Ref<Image> ImageIcon;
    Ref<Text> Desc;
    Ref<Image> priceFill;
    Ref<Text> priceBuy;
    Ref<Text> priceCur;
    Ref<Button> btnBuy;
    int m_buyPrice = 0;
    uint32_t m_skinID = 0;
    std::string strPath;
    std::string skinName;  // a key, which the reward popup translates
};
