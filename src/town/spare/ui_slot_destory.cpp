/*
 * Lets the player buy back a lost item with tickets, or else pays materials according to its
 * grade. SetData shows the item, then either Recover or RewardItem settles it, and Clear readies
 * the slot for another. IsRecovery links the two outcomes: once it is set, no compensation is
 * paid. The caller sets recoveryTicket, the price, separately from SetData.
 */
#include "town/spare/ui_slot_destory.h"

#include "battle_ui/popup/base_popup.h"
#include "platform/animation/clip_player.h"
#include "town/common/town_ui.h"
#include "town/inventory/equipment_ui.h"
#include "town/rewards/subtrac_goods.h"

namespace {

using Goods = CommonDefine::ItemGoodsType;

constexpr float kItemSize = 256.0f;
constexpr float kCompensationSize = 160.0f;

struct Compensation {
    Goods goods;
    int count;
};

// Armor gives DefStone, boots and gloves give HpStone, and any other type gives AtkStone, weapons
// included.
Goods StoneFor(eEQUIPTYPE type) {
    if (type == eEQUIPTYPE::ARMOR) return Goods::DefStone;
    return type == eEQUIPTYPE::BOOTS || type == eEQUIPTYPE::GLOVES ? Goods::HpStone : Goods::AtkStone;
}

// The type matters only for RARE: rare gloves give one HpStone, while a NORMAL item of any type
// gives two MagicPocket. Grades not listed give nothing.
std::optional<Compensation> CompensationFor(const ItemInfo& item) {
    switch (item.grade()) {
        case eEQUIPGRADE::NORMAL: return Compensation{Goods::MagicPocket, 2};
        case eEQUIPGRADE::RARE: return Compensation{StoneFor(item.eEquipType), 1};
        case eEQUIPGRADE::UNIQUE: return Compensation{Goods::RecoveryTiket, 2};
        default: return std::nullopt;
    }
}

}  // namespace

void UISlotDestory::Describe(Schema<UISlotDestory>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Optional("recoveryTicket", &UISlotDestory::recoveryTicket);
    schema.Required("btnRecovery", &UISlotDestory::btnRecovery);
    schema.Required("objSuccess", &UISlotDestory::objSuccess);
    schema.Required("image", &UISlotDestory::image);
    schema.Required("rewrdItem", &UISlotDestory::rewrdItem);
    schema.Required("rewardText", &UISlotDestory::rewardText);
    schema.Required("m_ani", &UISlotDestory::m_ani);
    schema.Optional("localString", &UISlotDestory::localString);
    schema.Optional("desctext", &UISlotDestory::desctext);
    schema.Optional("subtracGoods", &UISlotDestory::subtracGoods);
    schema.Command("OnAniReward", &UISlotDestory::OnAniReward);
}

void UISlotDestory::Start() {
    btnRecovery->onClick.Subscribe(Bind(this, &UISlotDestory::Recover));
}

void UISlotDestory::SetData(std::shared_ptr<ItemInfo> item) {
    // Must hold an item, since its ID is read below without a check.
    curItem = std::move(item);
    object()->SetActive(true);
    BtnActive(true);
    objSuccess->SetActive(false);
    rewrdItem->SetActive(false);
    ShowPicture(image, DataTableHelper::GetEquipItem(curItem->ID).Image);
    // RewardItem shrinks the same image, so the full size has to be set again for each item.
    image->rectTransform()->sizeDelta(Vector2(kItemSize));
}

void UISlotDestory::Recover() {
    // The ticket count may equal the price: with a price of 2, two tickets are enough.
    if (!curItem || !town::Allow(UserData::GetGoodsItemCount(Goods::RecoveryTiket) >= recoveryTicket)) return;
    // From here on IsRewardItem is true, so a later RewardItem leaves at once.
    IsRecovery = true;
    PlayUiSound(BasePopup::strCashBuy);
    UserData::SubtractGoodsItem(Goods::RecoveryTiket, recoveryTicket);
    town::Wear(curItem);
    BtnActive(false);
    objSuccess->SetActive(true);
    // Runs last, when the tickets are spent and the item is worn, so the listener sees the final
    // state.
    eventCallback();
}

void UISlotDestory::RewardItem() {
    if (IsRewardItem()) return;
    m_ani->PlayDefault();
    BtnActive(false);
    if (const auto paid = CompensationFor(*curItem)) {
        // The same image now shows the material instead of the lost item.
        ShowPicture(image, DataTableHelper::GetMaterialItem(paid->goods).Image);
        rewardText->text(FormatText(town::Localized("UI_GAMEOVER_GET_REWARD"), paid->count));
        UserData::AddGoodItem(paid->goods, paid->count);
    }
    image->rectTransform()->sizeDelta(Vector2(kCompensationSize));
    rewrdItem->SetActive(true);
}

void UISlotDestory::Clear() {
    // SetData does not reset this flag, so Clear has to run before the slot takes another item;
    // otherwise that item would count as recovered.
    IsRecovery = false;
    // Without an item neither Recover nor RewardItem does anything.
    curItem = nullptr;
    recoveryTicket = 0;
    object()->SetActive(false);
}

void UISlotDestory::BtnActive(bool isActive) {
    town::Show(btnRecovery, isActive);
}
