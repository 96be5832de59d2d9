/*
 * Lists one active skill for each kind and lets the player equip one or read why it is locked.
 * SetData takes slots from a queue of spare ones and Close puts them back, so reopening creates no
 * new copies. Equipping writes to UserData and then calls back to the popup, which redraws every
 * listed slot.
 */
#include "battle_ui/run_popups/ui_panel_popup_active_skill.h"

#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/run_popups/popup_support.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

namespace {
constexpr int kSkillKinds = 7;
constexpr uint32_t kHighestSkinId = 98;  // a greater one means that no skin unlocks the skill
}  // namespace

void UISlotActiveSkill::Describe(Schema<UISlotActiveSkill>& schema) {
    schema.Inherit<UIScrollerSlotBase>();
    schema.Required("btnEquip", &UISlotActiveSkill::btnEquip);
    schema.Required("objEquip", &UISlotActiveSkill::objEquip);
    schema.Required("btnOpen", &UISlotActiveSkill::btnOpen);
    schema.Optional("strClick", &UISlotActiveSkill::strClick);
}

void UISlotActiveSkill::Start() {
    btnEquip->onClick.Subscribe(Bind(this, [this] {
        PlayUiSound(BasePopup::strClick);
        // The skill has to be equipped before the callback, because the redraw compares each slot
        // with the ActiveSkillID stored here.
        UserData::EquipActiveSkill(m_EquipId);
        eventCallback();
    }));
    btnOpen->onClick.Subscribe(Bind(this, &UISlotActiveSkill::ExplainLock));
}

void UISlotActiveSkill::SetData(const SkillActiveEntity& parma) {
    ShowPicture(imageIcon, parma.Image);
    SetTitle(parma.Name);
    SetDesc(parma.Desc);
    m_EquipId = static_cast<int>(parma.Type);
    OpenLv = parma.OpenLv;
    OpenSkinID = parma.OpenSkin;
    BtnRefrsh();
}

void UISlotActiveSkill::BtnRefrsh() {
    const bool isEquipped = m_EquipId == UserData::User().ActiveSkillID;
    // Either condition is enough. With OpenLv at 10, a level 10 player has the skill without the
    // skin, and a level 9 player needs the skin.
    const bool isUnlocked = static_cast<int>(UserData::User().Lv) >= OpenLv || UserData::IsSkin(OpenSkinID);
    objEquip->SetActive(isEquipped);
    Show(btnEquip, !isEquipped && isUnlocked);
    Show(btnOpen, !isEquipped && !isUnlocked);
}

void UISlotActiveSkill::ExplainLock() {
    constexpr auto kButtons = UIPanelPopupNotify::eBtnType::OneButton;
    PlayUiSound(BasePopup::strClick);
    const Ref<UIPanelPopupNotify> notice = PopupUI::Instance()->GetPanel<UIPanelPopupNotify>();
    const std::string title = Localized("UI_ACTIV_OPEN_CONDITION");
    // Skin 98 is still looked up and named in the notice, while 99 gives a notice with the level
    // alone. The lookup below therefore never gets an ID above the limit.
    if (OpenSkinID > kHighestSkinId) {
        return notice->SetData(title, FormatText(Localized("UI_ACTIV_OPEN_CONDITION_LV"), OpenLv), kButtons);
    }
    const SkinEntity& skin = DataTableHelper::GetSkin(OpenSkinID);
    notice->SetData(title, FormatText(Localized("UI_ACTIV_OPEN_CONDITION_VALUE"), OpenLv, Localized(skin.Name)),
                    skin.Image, kButtons);
}

void UIPanelPopupActiveSkill::Describe(Schema<UIPanelPopupActiveSkill>& schema) {
    schema.NeverPlaced("opened only by the HUD's ShowActiveSkill, which nothing in the game calls");
    schema.Inherit<BasePopup>();
    schema.Required("slotActive", &UIPanelPopupActiveSkill::slotActive);
    schema.Required("grid", &UIPanelPopupActiveSkill::grid);
}

void UIPanelPopupActiveSkill::SetData() {
    const std::vector<SkillActiveEntity>& rows = DataTableHelper::GetSkillActive();
    // The original serves only as a template for the copies, so it stays hidden and each slot
    // taken is shown explicitly.
    Show(slotActive, false);
    for (int kind = 0; kind < kSkillKinds; ++kind) {
        // Only the first row of a kind is listed; further rows of the same kind are ignored.
        const auto ofKind = RowsWhere(rows, [=](const auto& row) { return static_cast<int>(row.Type) == kind; });
        if (ofKind.empty()) Reject(fmt::format("the table has no active skill of kind {}", kind));
        const Ref<UISlotActiveSkill> slot = TakeSlot(m_queueInActive, m_queueActive, slotActive, grid);
        slot->SetData(*ofKind.front());
        Show(slot, true);
        slot->eventCallback = Bind(this, [this] {
            // The slot that was equipped before has to offer its button again, so redrawing the
            // clicked slot alone would not do.
            for (const Ref<UISlotActiveSkill>& each : m_listUISlotSkill) each->BtnRefrsh();
        });
        m_listUISlotSkill.push_back(slot);
    }
}

void UIPanelPopupActiveSkill::Close() {
    BasePopup::Close();
    // The list and the active queue hold the same slots and have to be emptied together. Otherwise
    // the next SetData would list reused slots twice.
    m_listUISlotSkill.clear();
    PutSlotsAway(m_queueActive, m_queueInActive);
}
