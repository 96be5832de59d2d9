/*
 * Lists the story chapters as tickets and sells entry to them for diamonds.
 * `UILobbyItemDungeon::SetData` fills one slot for each table row. A slot works out its state from
 * the chapters the player has cleared and, once a tap is paid for, sends its chapter through its
 * callback to `OnClickFunction`, which passes it on to `eventItemStage`. Lock and clear states are
 * read in the slot's `SetData`, so later progress needs another call to show.
 */
#include "town/stages/ui_lobby_item_dungeon.h"

#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"

using namespace town;

void UISlotItemDungeon::Describe(Schema<UISlotItemDungeon>& schema) {
    schema.Optional("imageIcon", &UISlotItemDungeon::imageIcon);
    schema.Optional("objLockText", &UISlotItemDungeon::objLockText);
    schema.Required("imageStage", &UISlotItemDungeon::imageStage);
    schema.Required("textTitle", &UISlotItemDungeon::textTitle);
    schema.Required("textTicketPrice", &UISlotItemDungeon::textTicketPrice);
    schema.Required("btnStageSelect", &UISlotItemDungeon::btnStageSelect);
    schema.Required("objLock", &UISlotItemDungeon::objLock);
    schema.Required("objClear", &UISlotItemDungeon::objClear);
}

void UISlotItemDungeon::Start() {
    btnStageSelect->onClick.Subscribe(Bind(this, &UISlotItemDungeon::Buy));
}

void UISlotItemDungeon::SetData(const ItemDungeonEntity& param) {
    m_StageIndex = param.Chpater;
    m_price = param.Price;
    textTitle->text(Localized(param.Name));
    // A price of nothing reads as a word that says what the button does, not as a diamond and a nought.
    const bool free = m_price <= 0;
    textTicketPrice->text(free ? Localized("UI_TOWN_CHAPTER_ENTER") : std::to_string(m_price));
    if (imageIcon) Show(imageIcon, !free);
    m_priceLook.Show(btnStageSelect, textTicketPrice, UserData::User().Diamond >= m_price);
    ShowPicture(imageStage, param.Image);

    // Chapter 0 has no predecessor, so it is open from the start, and testing for it first keeps
    // -1 out of the lookup. Chapter 2 opens once chapter 1 is cleared.
    const bool open = m_StageIndex == 0 || UserData::IsStoryChapterClear(m_StageIndex - 1);
    const bool cleared = UserData::IsStoryChapterClear(m_StageIndex);
    // Exactly one of these three shows. A cleared chapter whose predecessor is not cleared still
    // counts as locked.
    Show(objLock, !open);
    Show(objClear, open && cleared);
    Show(btnStageSelect, open && !cleared);
}

void UISlotItemDungeon::Buy() {
    // The leaving test comes first, so a tap while the lobby is being left charges nothing.
    if (UILobby::IsLeaving() || !PayDiamonds(m_price)) return;
    PlayUiSound(BasePopup::strCashBuy);
    eventCallback(m_StageIndex);
}

void UILobbyItemDungeon::Describe(Schema<UILobbyItemDungeon>& schema) {
    schema.Required("m_slot", &UILobbyItemDungeon::m_slot);
    schema.Required("grid", &UILobbyItemDungeon::grid);
}

void UILobbyItemDungeon::SetData() {
    size_t index = 0;
    for (const ItemDungeonEntity& row : DataTableHelper::GetItemDungeon()) {
        const Ref<UISlotItemDungeon> entry = EntryAt(m_listSlotSkin, index++, m_slot, grid);
        entry->SetData(row);
        entry->eventCallback = Bind(this, &UILobbyItemDungeon::OnClickFunction);
    }
}

void UILobbyItemDungeon::Close() {
    for (const Ref<UISlotItemDungeon>& entry : m_listSlotSkin) entry->Clear();
}
