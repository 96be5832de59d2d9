#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/popup/ui_slot_bases.h"

class Button;
struct SkillActiveEntity;

/// An active skill: equipped, unlocked or locked.
class UISlotActiveSkill : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotActiveSkill>& schema);

    void SetData(const SkillActiveEntity& parma);
    void BtnRefrsh();

    Callback<> eventCallback;  // after it has been equipped

private:
    void Start() override;

    void ExplainLock();

    Ref<Button> btnEquip;
    Ref<SceneObject> objEquip;
    Ref<Button> btnOpen;
    int m_EquipId = 0;  // an `eSKILLACTIVE`
    uint32_t OpenSkinID = 0;
    int OpenLv = 0;
    std::string strClick;
};

/// Lists the fighter's active skills, for one to be equipped.
class UIPanelPopupActiveSkill : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupActiveSkill>& schema);

    void SetData();
    void Close() override;

private:
    Ref<UISlotActiveSkill> slotActive;
    Ref<Transform> grid;
    std::queue<Ref<UISlotActiveSkill>> m_queueInActive;
    std::queue<Ref<UISlotActiveSkill>> m_queueActive;
    std::vector<Ref<UISlotActiveSkill>> m_listUISlotSkill;
};
