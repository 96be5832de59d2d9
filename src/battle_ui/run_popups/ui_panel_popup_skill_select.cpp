/*
 * Lists buffs with their gold prices and passes a press on to the opener through eventBuy, without
 * taking gold or granting anything itself. Slots are taken through a pair of queues when the list
 * is filled and put away again on closing. While shown in a dungeon, a slot follows the gold event
 * to keep the colour of its price current.
 */
#include "battle_ui/run_popups/ui_panel_popup_skill_select.h"

#include "battle_ui/run_popups/popup_support.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

namespace {
// An upper limit, not a fixed count: 12 rows fill 9 slots, and 5 rows fill 5.
constexpr size_t kMostSlots = 9;
}

void UISlotSkillBuy::Describe(Schema<UISlotSkillBuy>& schema) {
    schema.Required("btnSkill_A", &UISlotSkillBuy::btnSkill_A);
    schema.Required("imagA", &UISlotSkillBuy::imagA);
    schema.Required("textA", &UISlotSkillBuy::textA);
    schema.Required("UpGrade", &UISlotSkillBuy::UpGrade);
}

void UISlotSkillBuy::Start() {
    // Reads `id` at the moment of the press, so a slot that has been filled again reports its
    // newest buff.
    btnSkill_A->onClick.Subscribe(Bind(this, [this] { eventCallback(id); }));
}

// Undoes the subscription made in SetData, so a hidden slot no longer reacts to gold. The dungeon
// may already be gone here, hence the check.
void UISlotSkillBuy::OnDisable() {
    if (const auto dungeon = InGameManager::Instance_noneCreate()) dungeon->eventUpdateGold.Unsubscribe(this);
}

void UISlotSkillBuy::SetData(const AishaBuffEntity& data) {
    Show(this, true);
    id = data.ID;
    textA->text(data.Name);
    UpGrade->text(std::to_string(data.Buy));
    m_buyGold = data.Buy;
    ShowPicture(imagA, data.Image + "/" + EnumName(data.Type));
    // Colours the price at once, as the event reports only later changes. It needs m_buyGold,
    // which is why that is set above.
    UpdateGold();
    if (const auto dungeon = InGameManager::Instance_noneCreate()) {
        dungeon->eventUpdateGold.Subscribe(Bind(this, &UISlotSkillBuy::UpdateGold));
    }
}

void UISlotSkillBuy::UpdateGold() {
    // Exactly enough gold counts as enough: a price of 100 is affordable with 100.
    TintPrice(UpGrade, UserData::User().Gold >= m_buyGold);
}

void UIPanelPopupSkillSelect::Describe(Schema<UIPanelPopupSkillSelect>& schema) {
    schema.NeverPlaced("opened only by the HUD's SkillSelect, which nothing in the game calls");
    schema.Inherit<BasePopup>();
    schema.Optional("Title", &UIPanelPopupSkillSelect::Title);
    schema.Required("objSlot", &UIPanelPopupSkillSelect::objSlot);
}

void UIPanelPopupSkillSelect::Start() {
    BasePopup::Start();
    Show(objSlot, false);
}

void UIPanelPopupSkillSelect::SetData() {
    const std::vector<AishaBuffEntity>& rows = DataTableHelper::GetAishaBuffList();
    for (size_t i = 0; i < std::min(rows.size(), kMostSlots); ++i) {
        const Ref<UISlotSkillBuy> slot =
            TakeSlot(m_queueInActiveSlot, m_queueActiveSlot, objSlot, objSlot->transform()->parent());
        slot->SetData(rows[i]);
        // Captures the panel rather than the callback, so an opener may set eventBuy even after
        // SetData.
        slot->eventCallback = Bind(this, [this](uint32_t id) { eventBuy(id); });
    }
    Active(1.0f);
}

void UIPanelPopupSkillSelect::Close() {
    PutSlotsAway(m_queueActiveSlot, m_queueInActiveSlot);
    BasePopup::Close();
}
