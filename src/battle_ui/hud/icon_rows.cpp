/*
 * Fills two rows of icon slots, one from the curses and one from the equipped buffs in UserData,
 * and writes the account's gold into a label. A row is redrawn whole when it is asked for, packed
 * from the first slot on, and a tap on a filled slot opens a tooltip panel through PopupUI. The
 * gold label instead redraws itself on an event of the run for as long as it is enabled.
 */
#include "battle_ui/hud/icon_rows.h"

#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_helpers.h"
#include "battle_ui/run_popups/ui_panel_popup_tool_tip_buff.h"
#include "battle_ui/run_popups/ui_panel_popup_tool_tip_curse.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/account/account_data.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

void UICurse::Describe(Schema<UICurse>& schema) {
    schema.Required("objSlot", &UICurse::objSlot);
    schema.Required("Images", &UICurse::Images);
    schema.Optional("SprEmpty", &UICurse::SprEmpty);
    schema.Command("OnClickFunction", &UICurse::OnClickFunction);
}

void UICurse::Validate() const {
    // The shorter of the two lists counts, because SetCurse uses the same index for a slot and its
    // picture: 6 slots with 5 pictures are rejected for a table of 6 curses.
    if (std::min(objSlot.size(), Images.size()) < DataTableHelper::GetListStageCures().size())
        Reject("it needs a slot for each curse");
}

void UICurse::SetCurse() {
    for (const Ref<SceneObject>& slot : objSlot) slot->SetActive(false);
    UserData::GetDicCurse().empty() ? Hide() : Active();
    size_t next = 0;
    for (const auto& [id, curse] : UserData::GetDicCurse()) {
        objSlot.at(next)->SetActive(true);
        ShowPicture(Images.at(next++), DataTableHelper::GetStageCures(id).Image);
    }
}

void UICurse::OnClickFunction(int index) {
    if (index >= std::ssize(UserData::GetDicCurse())) return;
    const auto tip = PopupUI::Instance()->GetPanel<UIPanelPopupToolTipCurse>("UIPanelPopupToolTipCurse");
    tip->SetData(index, UserData::GetDicCurse());
    tip->Active(1.0f);
}

void UIAishaBuff::Describe(Schema<UIAishaBuff>& schema) {
    schema.Required("obj", &UIAishaBuff::obj);
    schema.Required("Buff", &UIAishaBuff::Buff);
    schema.Optional("SprEmpty", &UIAishaBuff::SprEmpty);
}

void UIAishaBuff::Start() {
    // The handler holds the slot and not a buff's id, so SetPassive can give the slot another buff
    // without subscribing again.
    for (const Ref<SceneObject>& slot : obj) {
        slot->GetComponent<Button>()->onClick.Subscribe(Bind(this, [this, slot] { OnClickFunction(slot); }));
    }
}

void UIAishaBuff::SetPassive() {
    for (size_t i = 0; i < obj.size(); ++i) {
        Buff[i]->sprite(SprEmpty);
        // The name "0" marks an empty slot, at which OnClickFunction stops.
        obj[i]->name("0");
    }
    size_t next = 0;
    for (const auto& [id, buff] : UserData::AishaActiveBuff()) {
        // `next` moves on only for an equipped buff, so the others leave no gap: with the second
        // of three unequipped, slots 0 and 1 are filled. Once the slots are full the rest is
        // passed over.
        if (!buff->IsEquip || next == obj.size()) continue;
        ShowPicture(Buff[next], DataTableHelper::GetAishaBuff(id).Image);
        obj[next]->SetActive(true);
        obj[next++]->name(std::to_string(id));
    }
}

void UIAishaBuff::OnClickFunction(Ref<SceneObject> slot) {
    // std::stoul throws on a name that is no number, so the names must stay numeric.
    const auto id = static_cast<uint32_t>(std::stoul(slot->name()));
    if (id == 0) return;
    const auto tip = PopupUI::Instance()->GetPanel<UIPanelPopupToolTipBuff>("UIPanelPopupToolTipBuff");
    tip->SetData(id);
    tip->Active(0.0f);
}

void UIGold::Describe(Schema<UIGold>& schema) {
    schema.Required("textGold", &UIGold::textGold);
}

// Outside a dungeon there is no run to listen to, and making one would slow the scene's drawing down.
void UIGold::OnEnable() {
    if (const auto run = InGameManager::Instance_noneCreate())
        run->eventUpdateGold.Subscribe(Bind(this, &UIGold::UpdateGold));
    // Gold may have changed while the label was disabled and not subscribed.
    UpdateGold();
}

void UIGold::OnDisable() {
    if (const auto run = InGameManager::Instance_noneCreate()) run->eventUpdateGold.Unsubscribe(this);
}

void UIGold::UpdateGold() {
    textGold->text(std::to_string(UserData::User().Gold));
}
