/*
 * Fills the popup for one owned buff and carries out its upgrade, while equipping and taking off
 * are passed to listeners by id. SetData has to come first: it stores the id, price and level
 * limit that the buttons rely on. An upgrade runs in two stages. Upgrade pays and changes the
 * account at once, then starts a clip, and OnAniEnchant redraws the level partway through it.
 */
#include "town/buffs/ui_panel_popup_aisha_buy.h"

#include "foundation/common/zl_string.h"
#include "platform/animation/clip_player.h"
#include "town/common/town_ui.h"
#include "town/inventory/enchant_stars.h"
#include "town/lobby/ui_lobby.h"
#include "town/rewards/subtrac_goods.h"

void UIPanelPopupAishaBuy::Describe(Schema<UIPanelPopupAishaBuy>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("textTitle", &UIPanelPopupAishaBuy::textTitle);
    schema.Required("textDesc", &UIPanelPopupAishaBuy::textDesc);
    schema.Required("icon", &UIPanelPopupAishaBuy::icon);
    schema.Required("textPrice", &UIPanelPopupAishaBuy::textPrice);
    schema.Required("textCost", &UIPanelPopupAishaBuy::textCost);
    schema.Required("btnUpGrade", &UIPanelPopupAishaBuy::btnUpGrade);
    schema.Required("btnEquip", &UIPanelPopupAishaBuy::btnEquip);
    schema.Required("btnUnEquip", &UIPanelPopupAishaBuy::btnUnEquip);
    schema.Required("subtracGoods", &UIPanelPopupAishaBuy::subtracGoods);
    schema.Required("objMax", &UIPanelPopupAishaBuy::objMax);
    schema.Required("objEnchantBlock", &UIPanelPopupAishaBuy::objEnchantBlock);
    schema.Required("objEnchantShine", &UIPanelPopupAishaBuy::objEnchantShine);
    schema.Required("enchant", &UIPanelPopupAishaBuy::enchant);
    schema.Required("m_aniEnchant", &UIPanelPopupAishaBuy::m_aniEnchant);
    // The clip reaches OnAniEnchant by this name. Without that call the block raised by Upgrade
    // would stay up until the next SetData.
    schema.Command("OnAniEnchant", &UIPanelPopupAishaBuy::OnAniEnchant);
}

void UIPanelPopupAishaBuy::Start() {
    BasePopup::Start();
    btnUpGrade->onClick.Subscribe(Bind(this, &UIPanelPopupAishaBuy::Upgrade));
    btnEquip->onClick.Subscribe(Bind(this, [this] {
        PlayUiSound(strEquipItem);
        eventEquip(m_curID);
        Hide();
    }));
    btnUnEquip->onClick.Subscribe(Bind(this, [this] {
        eventUnEquip(m_curID);
        Hide();
    }));
}

void UIPanelPopupAishaBuy::SetData(uint32_t id, int /*remaincost*/) {
    const AishaBuffEntity& row = DataTableHelper::GetAishaBuff(id);
    const auto buff = UserData::TryGetAishaBuff(id);
    // DrawLevel and Upgrade use the looked-up buff without checking it again, so a buff that is
    // not owned has to be stopped here.
    if (!buff) throw std::invalid_argument(fmt::format("buff {} is not owned", id));
    // The popup may have been closed in the middle of an upgrade clip, so both overlays are reset
    // on opening. OnAniEnchant lowers only the block, not the shine.
    objEnchantBlock->SetActive(false);
    objEnchantShine->SetActive(false);
    m_curID = id;
    m_enchantMax = row.Enchant;
    // The same price is charged for each upgrade, whatever the current level.
    m_price = row.Buy;
    textTitle->text(town::Localized(row.Name));
    ShowPicture(icon, row.Image);
    textPrice->text(ZLString::Comma(row.Buy));
    textCost->text(town::OutOf(row.Cost, row.Cost));
    town::Show(btnUnEquip, buff->IsEquip);
    town::Show(btnEquip, !buff->IsEquip);
    DrawLevel();
}

void UIPanelPopupAishaBuy::DrawLevel() {
    const auto buff = UserData::TryGetAishaBuff(m_curID);
    const std::string description = town::Localized(DataTableHelper::GetAishaBuff(m_curID).Desc);
    enchant->SetBuffLevel(buff->Lv, m_enchantMax);
    // Only a buff with more than one level has its current value put into the text; otherwise the
    // description is shown as it stands.
    textDesc->text(m_enchantMax > 1 ? FormatText(description, buff->CurBuffValue()) : description);
    // The maximum mark and the upgrade button exclude each other: with a limit of 5, level 4 shows
    // the button and level 5 the mark.
    objMax->SetActive(buff->Lv >= m_enchantMax);
    town::Show(btnUpGrade, buff->Lv < m_enchantMax);
}

void UIPanelPopupAishaBuy::Upgrade() {
    // The level is checked first because PayDiamonds takes the diamonds as soon as it succeeds. In
    // the other order, a buff at its limit would be paid for and not upgraded.
    if (!town::Allow(UserData::TryGetAishaBuff(m_curID)->Lv < m_enchantMax) || !town::PayDiamonds(m_price)) return;
    subtracGoods->SetDataSubtrac(m_price, false);
    UserData::User().EnchantAishaBuff(m_curID);
    UserData::SetAishaInit();
    objEnchantBlock->SetActive(true);
    objEnchantShine->SetActive(true);
    m_aniEnchant->PlayDefault();
    UILobby::InvenAishaRefresh();
}

void UIPanelPopupAishaBuy::OnAniEnchant() {
    PlayUiSound(strBuff);
    objEnchantBlock->SetActive(false);
    icon->color({});
    DrawLevel();
}
