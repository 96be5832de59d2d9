/*
 * Shows one owned piece of equipment in a popup and carries out its enchanting. SetData keeps the
 * item and draws it; DrawLevel stores the gold price and whether the next step is affordable, and
 * a later tap on the enchant button goes by those stored values. The tap runs OnUpGrade, which
 * raises the level, then Refresh, which pays and redraws through DrawLevel and ItemStat. Methods
 * that read the item need SetData first, because Close drops it. A pending free enchant waives the
 * price and also blocks Close.
 */
#include "town/inventory/ui_panel_popup_equip_detail.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "foundation/common/zl_string.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/effects.h"
#include "town/common/town_ui.h"
#include "town/inventory/enchant_stars.h"
#include "town/inventory/equipment_ui.h"
#include "town/lobby/ui_lobby.h"

namespace {

constexpr float kPictureSize = 200.0f;
constexpr float kSwollenPictureSize = 250.0f;
constexpr float kSwollenStatScale = 1.5f;
constexpr float kSwellSeconds = 0.1f;  // each way

/// The stat that enchanting raises.
struct MainStat {
    int ItemInfo::*value;
    // Index into sprStat, so the numbers in MainStatOf must follow the order of that array.
    size_t icon;
    // Divides the table's gain in whole numbers: with 2, an added value of 5 raises the stat by 2.
    int gainDivisor = 1;
};

// For a type without a main stat the result is empty, and ItemStat then neither raises nor draws a
// value.
std::optional<MainStat> MainStatOf(eEQUIPTYPE type) {
    if (IsWeapon(type)) return MainStat{&ItemInfo::ATK, 3};
    switch (type) {
        case eEQUIPTYPE::ARMOR: return MainStat{&ItemInfo::DEF, 1};
        case eEQUIPTYPE::BOOTS: return MainStat{&ItemInfo::HP, 0};
        case eEQUIPTYPE::GLOVES: return MainStat{&ItemInfo::CRI, 2, 2};
        default: return std::nullopt;
    }
}

void Flash(Ref<ClipPlayer> player) {
    town::Show(player, true);
    player->PlayDefault();
}

}  // namespace

void UIPanelPopupEquipDetail::Describe(Schema<UIPanelPopupEquipDetail>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("textTitle", &UIPanelPopupEquipDetail::textTitle);
    schema.Required("image", &UIPanelPopupEquipDetail::image);
    schema.Required("imageBack", &UIPanelPopupEquipDetail::imageBack);
    schema.Required("textValue_A", &UIPanelPopupEquipDetail::textValue_A);
    schema.Required("imagStat", &UIPanelPopupEquipDetail::imagStat);
    schema.Required("sprStat", &UIPanelPopupEquipDetail::sprStat);
    schema.Required("uiShiny", &UIPanelPopupEquipDetail::uiShiny);
    schema.Required("objPassive", &UIPanelPopupEquipDetail::objPassive);
    schema.Required("iconPassive", &UIPanelPopupEquipDetail::iconPassive);
    schema.Required("textPassive", &UIPanelPopupEquipDetail::textPassive);
    schema.Required("btnUpGrade", &UIPanelPopupEquipDetail::btnUpGrade);
    schema.Required("objBtnMax", &UIPanelPopupEquipDetail::objBtnMax);
    schema.Required("btnEquip", &UIPanelPopupEquipDetail::btnEquip);
    schema.Required("objUseEquip", &UIPanelPopupEquipDetail::objUseEquip);
    schema.Required("objArrow", &UIPanelPopupEquipDetail::objArrow);
    schema.Required("textGold", &UIPanelPopupEquipDetail::textGold);
    schema.Required("imageMat", &UIPanelPopupEquipDetail::imageMat);
    schema.Required("textCount", &UIPanelPopupEquipDetail::textCount);
    schema.Required("imageAmount", &UIPanelPopupEquipDetail::imageAmount);
    schema.Required("m_ani", &UIPanelPopupEquipDetail::m_ani);
    schema.Required("m_aniPassive", &UIPanelPopupEquipDetail::m_aniPassive);
    schema.Required("objFx", &UIPanelPopupEquipDetail::objFx);
    schema.Required("UISlotEnchant", &UIPanelPopupEquipDetail::UISlotEnchant);
    schema.Required("UISlotEnchantPassive", &UIPanelPopupEquipDetail::UISlotEnchantPassive);
    schema.Required("StatfillAmount", &UIPanelPopupEquipDetail::StatfillAmount);
}

void UIPanelPopupEquipDetail::Start() {
    BasePopup::Start();
    btnUpGrade->onClick.Subscribe(Bind(this, &UIPanelPopupEquipDetail::OnUpGrade));
    btnEquip->onClick.Subscribe(Bind(this, [this] {
        OnEquipItem();
        PlayUiSound(strEquipItem);
    }));
}

void UIPanelPopupEquipDetail::SetData(std::shared_ptr<ItemInfo> item, Asset<Sprite> picture, bool isTuto) {
    for (const auto& effect : objFx) effect->SetActive(false);
    // Shared with the caller, not copied: AddEnchant and ItemStat change the very object that was
    // passed in.
    m_itemInfo = std::move(item);
    const EquipEntity& row = DataTableHelper::GetEquipItem(m_itemInfo->ID);
    m_itemInfo->UpdatePassive(row);
    // Only a first enchant is free. The tutorial comes back after a quit until it has been read to its end, and would
    // give one more at every start; and an item at the top would keep the popup open for ever.
    m_isTutoUpGrade = isTuto && m_itemInfo->Enchant == 0 && m_maxEnchant > 0;
    // Armour and boots use the second material of a level's list, all other types the first.
    // NeedAt reads this index, so it must be set before DrawLevel runs.
    m_GoodsIndex = m_itemInfo->eEquipType == eEQUIPTYPE::ARMOR || m_itemInfo->eEquipType == eEQUIPTYPE::BOOTS ? 1 : 0;

    objUseEquip->SetActive(m_itemInfo->IsEquip);
    town::Show(btnEquip, !m_itemInfo->IsEquip);
    SetActive(true);
    transform()->SetAsLastSibling();
    image->sprite(std::move(picture));
    imageBack->color(CommonDefine::GetTierColor(m_itemInfo->Grade));
    textTitle->text(town::Localized(row.Name));
    UISlotEnchant->SetData(*m_itemInfo);
    DrawPassive();
    DrawLevel(false);
}

const MakeData& UIPanelPopupEquipDetail::NeedAt(int level) const {
    return DataTableHelper::GetEnchantMakeData(m_itemInfo->Grade, level).at(m_GoodsIndex);
}

// Redraws what depends on the enchant level. SetData passes false, to draw only. Refresh passes
// true once the level has gone up, which makes ItemStat raise the stat too, so a second call with
// true would raise it twice.
void UIPanelPopupEquipDetail::DrawLevel(bool isUpGrade) {
    const int level = m_itemInfo->Enchant;
    const EnchantEntity& step = DataTableHelper::GetUpgrade(m_itemInfo->Grade, level);
    objArrow->SetActive(m_isTutoUpGrade);
    objBtnMax->SetActive(level >= m_maxEnchant);
    town::Show(btnUpGrade, level < m_maxEnchant);
    m_UpGradeGold = step.Buy;
    textGold->text(ZLString::Comma(m_UpGradeGold));

    const MakeData& need = NeedAt(level);
    const int owned = UserData::GetGoodsItemCount(need.ItemGoods);
    // Both prices must be covered, and the exact amount is enough: 3 of 3 pieces with 100 gold
    // against a price of 100 passes, while 2 of 3 pieces fails whatever the gold.
    m_IsEnchent = owned >= need.Count && UserData::User().Gold >= m_UpGradeGold;
    m_priceLook.Show(btnUpGrade, textGold, m_IsEnchent || m_isTutoUpGrade);
    textCount->text(town::OutOf(need.Count, owned));
    imageAmount->fillAmount(town::Share(owned, need.Count));
    ShowPicture(imageMat, need.makeData->Image);

    ItemStat(step.AddValue, isUpGrade);
    StatfillAmount->SetFillAmount(town::Share(level, m_maxEnchant));
}

void UIPanelPopupEquipDetail::DrawPassive() {
    const ItemPassiveEntity& row = DataTableHelper::GetItemPassiveBuff(m_itemInfo->ItemPassive);
    objPassive->SetActive(true);
    ShowPicture(iconPassive, row.Image);
    const std::string description = town::Localized(row.Desc);
    // Only an ADD passive has its value put into the description; the others show the text as it
    // stands.
    textPassive->text(row.UIType == eUITYPE::ADD ? FormatText(description, row.Value) : description);
    UISlotEnchantPassive->SetData(*m_itemInfo);
    UISlotEnchantPassive->eventCallback = Bind(this, [this] { Flash(m_aniPassive); });
}

void UIPanelPopupEquipDetail::ItemStat(int addValue, bool isUpGrade) {
    uiShiny->Play();
    if (const auto stat = MainStatOf(m_itemInfo->eEquipType)) {
        // A reference into the item, so the addition below changes the item itself.
        int& value = (*m_itemInfo).*stat->value;
        const int gain = addValue / stat->gainDivisor;
        if (isUpGrade) value += gain;
        imagStat->sprite(sprStat[stat->icon]);
        // At the top level there is no next gain to promise.
        const bool isTop = m_itemInfo->Enchant >= m_maxEnchant;
        textValue_A->text(isTop ? std::to_string(value) : FormatText(strStat, value, gain));
    }
    // Runs after the raise, and for every type; a plain drawing leaves the account's stats alone.
    if (isUpGrade) UserData::SetStatInit();
}

void UIPanelPopupEquipDetail::OnUpGrade() {
    if (m_itemInfo->Enchant >= m_maxEnchant) return;
    if (!town::Allow(m_IsEnchent || m_isTutoUpGrade)) return TellWhatIsMissing();
    PlayUiSound(strBuff);
    Flash(m_ani);
    // Picture and number swell together for 0.1 s and shrink back in another 0.1 s: the size goes
    // 200, 250, 200 and the scale ends at 1.
    tween::MakeSequence(this)
        .Append(tween::SizeDelta(image->rectTransform(), Vector2(kSwollenPictureSize), kSwellSeconds))
        .Join(tween::Scale(textValue_A->transform(), kSwollenStatScale, kSwellSeconds))
        .Append(tween::SizeDelta(image->rectTransform(), Vector2(kPictureSize), kSwellSeconds))
        .Join(tween::Scale(textValue_A->transform(), 1.0f, kSwellSeconds));
    // Both star rows get the level from before the raise, 0 on the first enchant, so these calls
    // must stay above AddEnchant.
    UISlotEnchant->OnEnchant(m_itemInfo->Enchant);
    UISlotEnchantPassive->OnEnchant(m_itemInfo->Enchant);
    m_itemInfo->AddEnchant();
    Refresh();
}

// The message's placeholders are filled in this order: gold price, pieces needed, material name,
// gold owned, pieces owned. Translations have to keep to those numbers.
void UIPanelPopupEquipDetail::TellWhatIsMissing() {
    // The error sound alone leaves a new player tapping on a button that looks ready.
    const MakeData& need = NeedAt(m_itemInfo->Enchant);
    town::Open<UIPanelPopupNotify>()->SetData(
        town::Localized("UI_NOT_ENOUGH_TO_ENCHANT"),
        FormatText(town::Localized("UI_NOT_ENOUGH_TO_ENCHANT_DESC"), ZLString::Comma(m_UpGradeGold), need.Count,
                   town::Localized(need.makeData->Name), ZLString::Comma(UserData::User().Gold),
                   UserData::GetGoodsItemCount(need.ItemGoods)),
        UIPanelPopupNotify::eBtnType::OneButton);
}

void UIPanelPopupEquipDetail::Refresh() {
    // Reading and clearing the flag in one step makes the enchant free just once, and lets Close
    // work from here on.
    if (!std::exchange(m_isTutoUpGrade, false)) {
        // The level is already raised, so the price lies one level back: going from 0 to 1 pays
        // the material of level 0.
        const MakeData& need = NeedAt(m_itemInfo->Enchant - 1);
        UserData::SubtractGoodsItem(need.ItemGoods, need.Count);
        UILobby::SubtractGold(m_UpGradeGold);
    }
    // Comes after the payment, because it overwrites m_UpGradeGold with the next price and counts
    // the goods that are left.
    DrawLevel(true);
}

void UIPanelPopupEquipDetail::OnEquipItem() {
    // Wear has to come first, since Close lets go of the item.
    town::Wear(m_itemInfo);
    Close();
}

void UIPanelPopupEquipDetail::Close() {
    if (m_isTutoUpGrade) return;
    BasePopup::Close();
    image->sprite(nullptr);
    m_itemInfo = nullptr;
}
