#pragma once

#include <array>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "town/crafting/ui_slot_up_grade.h"

/// The guided entry of the stat-up tutorial. It costs only its materials, or what the account has of them.
class TutorialEnchant_Slot : public UISlotBase {
public:
    using MakeParam = UISlotUpGrade::MakeParam;

    static void Describe(Schema<TutorialEnchant_Slot>& schema);

    void SetData(const StatusShopEntity& data);
    /// Redraws it as bought.
    void Refresh(const StatusShopEntity& data);

    /// After the purchase.
    Callback<> eventCallback;

private:
    void Start() override;

    void Draw(const StatusShopEntity& data, bool bought);
    void Buy();

    std::array<MakeParam, 2> datas;
    Ref<Text> textPrice;
    Ref<SceneObject> btnBuySuccess;
    Ref<SubtracGoods> subtracGoods;
    Ref<SubtracGoods> subtracUpGradeText;
    const StatusShopEntity* m_statusShop = nullptr;
};

/// Introduces the status shop in two steps. It can be closed once the guided entry is bought.
class TutorialEnchant : public BasePopup {
public:
    static void Describe(Schema<TutorialEnchant>& schema);

    void Step_1();

private:
    void Start() override;

    void ShowStep(size_t step);

    Ref<Button> btnStep1;
    std::array<Ref<SceneObject>, 2> TutorialStep;
    Ref<UISlotUpGrade> slotUpGrade;
    Ref<TutorialEnchant_Slot> tutoUpGradeSlot;
    Ref<Transform> TrGrid;
    Ref<RectTransform> QuestPos;  // the pointer; the screen is always 9:16, so it stays where the template puts it
    std::vector<Ref<UISlotUpGrade>> m_entries;
};
