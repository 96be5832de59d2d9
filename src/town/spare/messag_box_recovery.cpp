/*
 * Handles the choice to put a lost item back on. ShowMessage has to name the slot first, because
 * the price and the item are read from it when a button is tapped. Buy takes the price and then
 * shares Restore with the other button.
 */
#include "town/spare/messag_box_recovery.h"

#include "town/common/town_ui.h"
#include "town/inventory/equipment_ui.h"
#include "town/spare/ui_slot_destory.h"

void MessagBoxRecovery::Describe(Schema<MessagBoxRecovery>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Required("btnAD", &MessagBoxRecovery::btnAD);
    schema.Required("btnBuy", &MessagBoxRecovery::btnBuy);
    schema.Required("btnClose", &MessagBoxRecovery::btnClose);
    schema.Required("text", &MessagBoxRecovery::text);
}

void MessagBoxRecovery::Start() {
    btnAD->onClick.Subscribe(Bind(this, &MessagBoxRecovery::Restore));
    btnBuy->onClick.Subscribe(Bind(this, &MessagBoxRecovery::Buy));
    btnClose->onClick.Subscribe(Bind(this, [this] { object()->SetActive(false); }));
}

void MessagBoxRecovery::ShowMessage(Ref<UISlotDestory> slot) {
    selectSlot = slot;
    text->text(town::Times(slot->recoveryTicket));
}

void MessagBoxRecovery::Buy() {
    // With too few goods the box stays open and nothing is taken: a price of 2 with 1 held stops
    // here.
    if (UserData::GetGoodsItemCount(m_goodstID) < selectSlot->recoveryTicket) return;
    UserData::SubtractGoodsItem(m_goodstID, selectSlot->recoveryTicket);
    Restore();
}

void MessagBoxRecovery::Restore() {
    // The slot may have been cleared since, in which case there is nothing to wear and the box
    // just closes.
    if (selectSlot->curItem) town::Wear(selectSlot->curItem);
    selectSlot->BtnActive(false);
    object()->SetActive(false);
}
