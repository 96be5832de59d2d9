/*
 * Lists the skins of one hero and lets the player put on an owned one. The popup fills an entry
 * for each matching table row and gives it a callback that refreshes the whole list. Equip changes
 * the account and the lobby hero, then runs that callback, so the entry worn before offers its
 * button again.
 */
#include "town/skins/ui_panel_popup_skin.h"

#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"

using namespace town;

void UISlotSkin::Describe(Schema<UISlotSkin>& schema) {
    schema.Inherit<UIScrollerSlotBase>();
    schema.Required("btnEquip", &UISlotSkin::btnEquip);
    schema.Required("objEquip", &UISlotSkin::objEquip);
    schema.Required("objEmpty", &UISlotSkin::objEmpty);
}

void UISlotSkin::Start() {
    btnEquip->onClick.Subscribe(Bind(this, &UISlotSkin::Equip));
}

void UISlotSkin::SetData(const SkinEntity& parma) {
    LoadImages(parma.Image);
    SetTitle(parma.Name);
    SetDesc(parma.Desc);
    m_EquipSkinID = parma.SkinID;
    m_SkinTableID = parma.ID;
    m_ActiveSkillID = parma.ActiveSkillID;
    m_eSkinType = parma.Type;
    // Has to come before Refresh, which reads ownership back from this object's active state.
    Show(objEmpty, !UserData::IsSkin(parma.ID));
    Refresh();
}

void UISlotSkin::Refresh() {
    const AccountData& account = UserData::User();
    const bool owned = !objEmpty->activeSelf();
    // Worn is judged by the skin number, while ownership goes by the table row's ID; the two are
    // not interchangeable.
    const bool worn = (m_eSkinType == eSkin::Apro ? account.SkinApro : account.SkinAisha) == m_EquipSkinID;
    // An owned skin shows either the worn mark or the button, and one that is not owned shows
    // neither.
    Show(objEquip, owned && worn);
    Show(btnEquip, owned && !worn);
}

void UISlotSkin::LoadImages(std::string path) {
    LoadPicture(imageIcon, std::move(path));
}

void UISlotSkin::Clear() {
    ReleasePicture(imageIcon);
}

void UISlotSkin::Equip() {
    if (m_eSkinType == eSkin::Aisha) {
        UserData::EquipAishaSkin(m_EquipSkinID, m_SkinTableID);
        UILobby::AishaSkinChange();
    } else {
        UserData::EquipSkin(m_EquipSkinID, m_SkinTableID, m_ActiveSkillID);
        UILobby::AproSkinChange();
    }
    // Runs after the account holds the new skin and before the entries are redrawn.
    UserData::SetStatInit();
    eventCallback();
}

void UIPanelPopupSkin::Describe(Schema<UIPanelPopupSkin>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("slotActive", &UIPanelPopupSkin::slotActive);
    schema.Required("grid", &UIPanelPopupSkin::grid);
}

void UIPanelPopupSkin::SetData(eSkin type) {
    size_t index = 0;
    for (const SkinEntity& row : DataTableHelper::GetSkin()) {
        // Skipped rows do not advance the index, so the entries fill without gaps.
        if (row.Type != type) continue;
        const Ref<UISlotSkin> entry = EntryAt(m_listUISlotSkill, index++, slotActive, grid);
        entry->SetData(row);
        entry->eventCallback = Bind(this, &UIPanelPopupSkin::RefreshEntries);
    }
}

void UIPanelPopupSkin::RefreshEntries() {
    for (const Ref<UISlotSkin>& entry : m_listUISlotSkill) entry->Refresh();
}

void UIPanelPopupSkin::Close() {
    BasePopup::Close();
    for (const Ref<UISlotSkin>& entry : m_listUISlotSkill) {
        entry->Clear();
        // Entries stay in the list for the next opening, which may need fewer of them for another
        // hero; hiding them keeps the surplus out of sight.
        Show(entry, false);
    }
}
