#pragma once

#include <cstdint>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "foundation/common/enums.h"

class Button;
class Image;
class Text;
struct AishaBuffEntity;
struct ItemPassiveEntity;

/// A buff whose level can be bought with a part of the curse gauge.
class UISlotRuneBuff : public SceneComponent {
public:
    static void Describe(Schema<UISlotRuneBuff>& schema);

    void SetData(const AishaBuffEntity& param);
    void SetData(const ItemPassiveEntity& param);
    void OnClickFunction();

    Callback<uint32_t> eventOnClick;

private:
    void Start() override;

    Ref<Button> btnBuff;
    Ref<Image> ImageIcon;
    Ref<Text> textName;
    float m_cureValue = 0.0f;
    eAISHABUFF m_passiveBuff{};
    uint32_t m_ID = 0;
};

/// Offers a few of the companion's buffs that are not equipped.
class UIPanelPopupRuneBuff : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupRuneBuff>& schema);

    void SetData();
    void TestMode();
    void OnClickBuff(uint32_t id);

private:
    std::vector<Ref<UISlotRuneBuff>> listRuneBuff;
};
