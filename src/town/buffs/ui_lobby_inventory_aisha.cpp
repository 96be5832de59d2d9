/*
 * Drives the loadout tab by matching the account's equipped buffs to a row of slots, and keeps the
 * shown cost, stats and buff list in step. Opening empties the slots, fills them from the equip
 * flags and selects a slot, which fills the list of buffs for it. Choices in that list come back
 * as events, change a slot and end in OnLoadoutChanged. The selected slot index is shared state:
 * it decides which slot the next equip lands in.
 */
#include "town/buffs/ui_lobby_inventory_aisha.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/ui/text.h"
#include "town/buffs/buff_list.h"
#include "town/buffs/ui_slot_inven_aisha_equip.h"

namespace {
// Scales a stat to a bar fill: an attack of 250 gives 0.25, so the bar is full at 1000.
constexpr float kBarPerPoint = 0.001f;
// An agility of 40 gives a fill of 0.4, so this bar is full at 100.
constexpr float kBarPerPercent = 0.01f;
}  // namespace

void UILobbyInventoryAisha::Describe(Schema<UILobbyInventoryAisha>& schema) {
    schema.Required("equipAishaBuff", &UILobbyInventoryAisha::equipAishaBuff);
    schema.Required("UIlobbyEuipBuffList", &UILobbyInventoryAisha::UIlobbyEuipBuffList);
    schema.Required("textCost", &UILobbyInventoryAisha::textCost);
    schema.Optional("objEmpty", &UILobbyInventoryAisha::objEmpty);
    schema.Required("textATK", &UILobbyInventoryAisha::textATK);
    schema.Required("FillStatAtk", &UILobbyInventoryAisha::FillStatAtk);
    schema.Required("textAgi", &UILobbyInventoryAisha::textAgi);
    schema.Required("FillStatAgi", &UILobbyInventoryAisha::FillStatAgi);
}

// A click reports the slot's own index, which is then used to look the slot up in equipAishaBuff.
// If the two differed, a tap on one slot would equip into another.
void UILobbyInventoryAisha::Validate() const {
    for (size_t i = 0; i < equipAishaBuff.size(); ++i) {
        if (std::cmp_not_equal(equipAishaBuff[i]->index(), i))
            Reject("a slot's m_index is not its place in equipAishaBuff");
    }
}

void UILobbyInventoryAisha::Start() {
    for (const auto& slot : equipAishaBuff) slot->eventClick = Bind(this, &UILobbyInventoryAisha::OnClickTap);
    UIlobbyEuipBuffList->eventEquip = Bind(this, &UILobbyInventoryAisha::OnEquip);
    UIlobbyEuipBuffList->eventUnEquip = Bind(this, &UILobbyInventoryAisha::OnUnEquip);
}

void UILobbyInventoryAisha::SetData() {
    UserData::User().Cost = kBudget;
    // Every slot has to be empty before the loop, which uses IsEmpty to spot two buffs claiming
    // one slot.
    for (const auto& slot : equipAishaBuff) slot->ShowEmpty();
    for (const auto& [id, buff] : UserData::AishaActiveBuff()) {
        if (!buff->IsEquip) continue;
        // A buff's cost picks its slot: cost 3 goes to index 2. A cost with no matching slot makes
        // at() throw.
        const auto slot = equipAishaBuff.at(DataTableHelper::GetAishaBuff(id).Cost - 1);
        if (slot->IsEmpty()) {
            slot->SetData(id);
        } else {
            // Two equipped buffs of the same cost want the same slot. The first one met keeps it,
            // and the other loses its flag so that the account agrees with what is shown.
            buff->IsEquip = false;
        }
    }
    UserData::SetAishaInit();
    if (objEmpty) objEmpty->SetActive(false);
    Refresh();
    // Has to follow Refresh, because the list is given an allowance worked out from m_remainCost.
    OnClickTap(m_curTapSlot, equipAishaBuff.at(m_curTapSlot)->getUseCost());
}

void UILobbyInventoryAisha::Close() {
    m_curTapSlot = 0;
    for (const auto& slot : equipAishaBuff) slot->Clear();
}

void UILobbyInventoryAisha::Refresh() {
    RefreshStat();
    m_remainCost = UserData::User().Cost;
    // An empty slot costs 0. With buffs of cost 1 and 3 held, 10 - 1 - 3 leaves 6.
    for (const auto& slot : equipAishaBuff) m_remainCost -= slot->getUseCost();
    textCost->text(std::to_string(m_remainCost));
}

void UILobbyInventoryAisha::RefreshStat() {
    textATK->text(fmt::format("{:g}", UserData::AishaStatATK()));
    FillStatAtk->SetFillAmount(UserData::AishaStatATK() * kBarPerPoint);
    textAgi->text(fmt::format("{:g}", UserData::AishaStatAGI()));
    FillStatAgi->SetFillAmount(UserData::AishaStatAGI() * kBarPerPercent);
    for (const auto& slot : equipAishaBuff) slot->DrawStars();
}

void UILobbyInventoryAisha::OnClickTap(int index, int useCost) {
    m_curTapSlot = index;
    for (const auto& slot : equipAishaBuff) slot->TapInit(index);
    // The selected slot's own cost is added back, since a new buff would replace the one it holds:
    // 6 left and a held cost of 3 give 9.
    UIlobbyEuipBuffList->InIt(useCost + m_remainCost, index);
}

void UILobbyInventoryAisha::OnEquip(uint32_t id) {
    equipAishaBuff.at(m_curTapSlot)->EquipChange(id);
    OnLoadoutChanged();
}

void UILobbyInventoryAisha::OnUnEquip(uint32_t id) {
    // Each slot ignores an id it does not hold, so the buff comes off wherever it sits, selected
    // or not.
    for (const auto& slot : equipAishaBuff) slot->UnEquip(id);
    OnLoadoutChanged();
}

void UILobbyInventoryAisha::OnLoadoutChanged() {
    UserData::SetAishaInit();
    Refresh();
    UIlobbyEuipBuffList->Refresh(m_remainCost);
}
