#pragma once

#include <cstdint>
#include <queue>

#include "battle_ui/popup/base_popup.h"
#include "foundation/common/common_define.h"

class Button;
class Image;
class Text;
struct AishaBuffEntity;

/// A buff with its price, which turns red while there is too little gold.
class UISlotSkillBuy : public Component {
public:
    static void Describe(Schema<UISlotSkillBuy>& schema);

    void SetData(const AishaBuffEntity& data);
    void UpdateGold();

    Callback<uint32_t> eventCallback;

private:
    void Start() override;
    void OnDisable() override;

    Ref<Button> btnSkill_A;
    Ref<Image> imagA;
    Ref<Text> textA;
    Ref<Text> UpGrade;  // the price
    CommonDefine::Buff buffA{};
    uint32_t id = 0;
    int m_buyGold = 0;
};

/// Lists the companion's first buffs with their prices, and reports a press to its opener.
class UIPanelPopupSkillSelect : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupSkillSelect>& schema);

    /// Also opens it.
    void SetData();
    void Close() override;

    Callback<uint32_t> eventBuy;

private:
    void Start() override;

    Ref<Text> Title;
    Ref<UISlotSkillBuy> objSlot;
    std::queue<Ref<UISlotSkillBuy>> m_queueActiveSlot;
    std::queue<Ref<UISlotSkillBuy>> m_queueInActiveSlot;
};
