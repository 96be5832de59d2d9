/*
 * Fills the collection popup with one slot per table row and pays out a row's reward.
 * `UIPanelPopupLibrary::SetData` hands each slot its row, and the slot compares the row's
 * equipment with what the account owns to choose between its three states. A claim goes through
 * `UILobby` for the currency and `UserData` for the record.
 */
#include "town/progress/ui_panel_popup_library.h"

#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"
#include "town/rewards/subtrac_goods.h"

using namespace town;

void UISlotLibray::IconParma::Describe(Schema<IconParma>& schema) {
    schema.Required("Icon", &IconParma::Icon);
    schema.Optional("name", &IconParma::name);
    schema.Optional("InActive", &IconParma::InActive);
    schema.Optional("Active", &IconParma::Active);
}

void UISlotLibray::IconParma::UpdateIcon(bool IsActive) const {
    Icon->color(IsActive ? Active : InActive);
    // Copies the colour just given to the icon, so the icon has to be set first.
    if (name) name->color(Icon->color());
}

void UISlotLibray::Describe(Schema<UISlotLibray>& schema) {
    schema.Required("iconParm", &UISlotLibray::iconParm);
    schema.Required("Desc", &UISlotLibray::Desc);
    schema.Required("btnReward", &UISlotLibray::btnReward);
    schema.Required("objEmpty", &UISlotLibray::objEmpty);
    schema.Required("objSuccess", &UISlotLibray::objSuccess);
    schema.Required("imageReward", &UISlotLibray::imageReward);
    schema.Required("textRewardValue", &UISlotLibray::textRewardValue);
    schema.Required("subtracGoods", &UISlotLibray::subtracGoods);
    schema.Required("rewardType", &UISlotLibray::rewardType);
}

std::string UISlotLibray::Localize(std::string_view key) {
    return Localized(key);
}

void UISlotLibray::Start() {
    btnReward->onClick.Subscribe(Bind(this, &UISlotLibray::Claim));
}

void UISlotLibray::SetData(const ItemlibraryEntity& data) {
    m_data = &data;
    textRewardValue->text(Times(data.Value));
    Desc->text(Localize(data.Desc));
    // The reward type serves as an unchecked index into two pictures, so it must be 0 or 1.
    imageReward->sprite(rewardType[static_cast<size_t>(data.RewardType)]);

    // Stays true only if every piece is owned; owning two of three shows `objEmpty`. A claimed row
    // shows `objSuccess` whatever is owned now, and the button needs a complete, unclaimed row.
    bool complete = true;
    for (size_t i = 0; i < iconParm.size(); ++i) {
        const uint32_t id = data.EquipSlots()[i];
        ShowPicture(iconParm[i].Icon, DataTableHelper::GetEquipItem(id).Image);
        if (iconParm[i].name) iconParm[i].name->text("");
        iconParm[i].UpdateIcon(UserData::IsEquipItem(id));
        complete = complete && UserData::IsEquipItem(id);
    }
    const bool claimed = UserData::IsLibraySuccess(data.ID);
    Show(objSuccess, claimed);
    Show(objEmpty, !claimed && !complete);
    Show(btnReward, !claimed && complete);
}

// Reads the row that `SetData` stored, so it must run before `Clear` drops it.
void UISlotLibray::Claim() {
    const bool isGold = m_data->RewardType == eReward::Gold;
    if (isGold) {
        UILobby::AddGold(m_data->Value, false);
    } else {
        UILobby::AddDiamond(m_data->Value);
    }
    subtracGoods->SetDataAdd(m_data->Value, isGold);
    // Has to follow `SetDataAdd`, which sets an icon of its own that this one replaces.
    subtracGoods->SetIcon(imageReward->sprite());
    Show(objSuccess);
    Show(btnReward, false);
    UserData::AddLibraySuccess(m_data->ID);
    // Comes last so that the save covers both the currency and the claimed mark; the `UILobby`
    // calls do not save.
    UserData::Save();
}

void UIPanelPopupLibrary::Describe(Schema<UIPanelPopupLibrary>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("SlotLibry", &UIPanelPopupLibrary::SlotLibry);
    schema.Required("TrGrid", &UIPanelPopupLibrary::TrGrid);
}

void UIPanelPopupLibrary::SetData() {
    size_t index = 0;
    // Rows and entries are matched by position, so row 0 fills entry 0 each time the popup is
    // filled.
    for (const ItemlibraryEntity& row : DataTableHelper::GetItemlibrary()) {
        EntryAt(m_listItemSlot, index++, SlotLibry, TrGrid)->SetData(row);
    }
}

void UIPanelPopupLibrary::Close() {
    BasePopup::Close();
    // Only the row pointers are dropped. The entries stay in the list for the next `SetData`.
    for (const Ref<UISlotLibray>& entry : m_listItemSlot) entry->Clear();
}
