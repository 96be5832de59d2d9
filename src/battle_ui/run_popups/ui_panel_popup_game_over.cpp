#include "battle_ui/run_popups/ui_panel_popup_game_over.h"

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

namespace {

constexpr std::string_view kNothingFound = "UI_RUN_NOTHING_FOUND";

}  // namespace

void UIPanelPopupGameOver::Describe(Schema<UIPanelPopupGameOver>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("Warring", &UIPanelPopupGameOver::Warring);
    schema.Required("btnNext", &UIPanelPopupGameOver::btnNext);
    schema.Required("btnRestart", &UIPanelPopupGameOver::btnRestart);
    schema.Required("slotDropItem", &UIPanelPopupGameOver::slotDropItem);
    schema.Required("gridItem", &UIPanelPopupGameOver::gridItem);
    schema.Command("SceneChange", &UIPanelPopupGameOver::SceneChange);
}

void UIPanelPopupGameOver::Validate() const {
    if (BtnClose) Reject("a close button would leave the player in a run that has ended");
}

void UIPanelPopupGameOver::Start() {
    BasePopup::Start();
    btnNext->onClick.Subscribe(Bind(this, &UIPanelPopupGameOver::SceneChange));
    btnRestart->onClick.Subscribe(Bind(this, &UIPanelPopupGameOver::SceneChange));
}

void UIPanelPopupGameOver::SetData() {
    Show(btnRestart, false);
    // An empty well of spoils reads as something that failed to show.
    Warring->text(UserData::s_dicDropItem.empty() ? Localized(kNothingFound) : "");
    for (const auto& [id, count] : std::exchange(UserData::s_dicDropItem, {})) {
        const Ref<UISlotResultDropItem> slot = Instantiate(slotDropItem, {.parent = gridItem});
        Show(slot, true);
        slot->SetData(DataTableHelper::GetMaterialItem(id), count);
        UserData::AddGoodItem(id, count);
    }
    m_isRunOpen = true;
}

void UIPanelPopupGameOver::OnDisable() {
    BasePopup::OnDisable();
    // Left without the button, as when the game is quit: the drops, which are in the account only in memory, and the
    // rest of the run are kept as the button would have kept them.
    if (std::exchange(m_isRunOpen, false)) UserData::ClearData();
}

void UIPanelPopupGameOver::SceneChange() {
    m_isRunOpen = false;
    UserData::ClearData();
    CommonDefine::ChageState(CommonDefine::GameSate::Town);
    scene::Load("Town");
}
