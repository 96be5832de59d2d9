/*
 * Fills the reward and wave banners. For a reward, the panel passes the id or picture to its
 * UIReward, which looks up the table row and shows it, and Announce then brings the panel to the
 * front and starts it anew. Announce switches the object on directly instead of through Active, so
 * the banner takes no time hold and does not count as an open popup.
 */
#include "battle_ui/run_popups/banners.h"

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/table/data_table_helper.h"

void UIReward::Describe(Schema<UIReward>& schema) {
    schema.Required("ImageItem", &UIReward::ImageItem);
    schema.Optional("obj", &UIReward::obj);
    schema.Required("textCount", &UIReward::textCount);
    schema.Required("textItemName", &UIReward::textItemName);
    schema.Command("OnAniHid", &UIReward::OnAniHid);
}

void UIReward::ShowRow(const Entity& row, int count) {
    // Must come first: this overload switches the object on and blanks the name, which is set
    // again below.
    SetData(row.Image);
    // A count of 0 stands for no count, as equipment and buffs pass it; 3 shows as "x3".
    textCount->text(count > 0 ? fmt::format("x{0}", count) : "");
    textItemName->text(Localized(row.Name));
}

// The unnamed flag only selects the overload. A bool as second argument means equipment and an int
// means a material, so a literal 1 in place of true would look the id up in the other table.
void UIReward::SetData(uint32_t id, bool) {
    ShowRow(DataTableHelper::GetEquipItem(id), 0);
}

void UIReward::SetData(uint32_t id, int count) {
    ShowRow(DataTableHelper::GetMaterialItem(id), count);
}

void UIReward::SetAishaBuff(uint32_t id) {
    ShowRow(DataTableHelper::GetAishaBuff(id), 0);
}

void UIReward::SetData(std::string_view path) {
    object()->SetActive(true);
    ShowPicture(ImageItem, path);
    textItemName->text("");
}

void UIPanelPopupReward::Describe(Schema<UIPanelPopupReward>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("rewards", &UIPanelPopupReward::rewards);
    schema.Command("InActive", &UIPanelPopupReward::InActive);
}

void UIPanelPopupReward::SetData(uint32_t id, bool) {
    // The value does not matter, but its type does: it leads to the equipment overload.
    rewards->SetData(id, false);
    Announce();
}

void UIPanelPopupReward::SetData(uint32_t id, int count) {
    rewards->SetData(id, count);
    Announce();
}

void UIPanelPopupReward::SetData(std::string_view path) {
    rewards->SetData(path);
    Announce();
}

void UIPanelPopupReward::SetAishBuff(uint32_t id) {
    rewards->SetAishaBuff(id);
    Announce();
}

void UIPanelPopupReward::Announce() {
    transform()->SetAsLastSibling();
    // Off first, so that its clip begins again for a reward that follows at once.
    SetActive(false);
    SetActive(true);
    PlayUiSound(strTreauresReward);
}

void UIPanelPopupReward::InActive() {
    // Going through Close also plays the click-back sound and runs the opener's eventClose.
    Close();
}

void UIPanelPopupWave::Describe(Schema<UIPanelPopupWave>& schema) {
    schema.NeverPlaced("a wave banner that no wave raises");
    schema.Inherit<BasePopup>();
    schema.Required("text", &UIPanelPopupWave::text);
    schema.Required("imageBack", &UIPanelPopupWave::imageBack);
    schema.Required("bossIcon", &UIPanelPopupWave::bossIcon);
    schema.Required("BossColoer", &UIPanelPopupWave::BossColoer);
    schema.Required("DefaultColoer", &UIPanelPopupWave::DefaultColoer);
}

void UIPanelPopupWave::SetData(std::string_view message, bool isBoss) {
    // Every part is set for both cases, so that a plain wave after a boss keeps neither its icon
    // nor its colour. Showing the banner is left to the caller.
    bossIcon->SetActive(isBoss);
    text->text(message);
    imageBack->color(isBoss ? BossColoer : DefaultColoer);
}
