#pragma once

#include <array>
#include <queue>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/popup/ui_slot_bases.h"

class SubtracGoods;
struct QuestEntity;

/// A repeatable goal. Each claim moves its target on by the row's `Value`.
class UISlotQuest : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotQuest>& schema);

    static bool IsClaimable(const QuestEntity& quest);

    void SetData(const QuestEntity& param);

private:
    void Start() override;

    void Claim();

    std::array<Asset<Sprite>, 2> spritePrice;  // by `eReward`
    Ref<Button> btnReward;
    Ref<SceneObject> btnStock;  // in its place, until the target is reached
    Ref<Image> priceIcon;
    Ref<Text> textReward;
    Ref<Image> fillAmout;
    Ref<SubtracGoods> subtracGoods;
    const QuestEntity* m_questEntity = nullptr;
};

class UIPanelPopupQuest : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupQuest>& schema);

    void SetData();
    void Close() override;

private:
    Ref<Transform> TrGrid;
    Ref<UISlotQuest> SlotQuest;
    std::queue<Ref<UISlotQuest>> m_queueInActive;
    std::queue<Ref<UISlotQuest>> m_queueActive;
};
