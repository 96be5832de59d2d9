/*
 * Holds what several equipment screens share: the level mark, putting an item on, opening its
 * details, the icon's bounce and the two stat lines. IsWearable and StatLines::Fill each test the
 * equipment kind on their own, so a new wearable kind has to be added to both.
 */
#include "town/inventory/equipment_ui.h"

#include "town/common/town_ui.h"
#include "town/inventory/ui_panel_popup_equip_detail.h"

namespace town {
namespace {

constexpr float kIconSize = 100.0f;
constexpr float kIconPopSeconds = 0.5f;

void FillLine(Ref<Text> label, Ref<Text> value, std::string_view key, int number) {
    label->text(Localized(key));
    value->text(std::to_string(number));
}

}  // namespace

std::string EnchantMark(int level) {
    return level > 0 ? fmt::format("+{}", level) : "";
}

bool IsWearable(const ItemInfo& item) {
    const eEQUIPTYPE type = item.eEquipType;
    return IsWeapon(type) || type == eEQUIPTYPE::ARMOR || type == eEQUIPTYPE::BOOTS || type == eEQUIPTYPE::GLOVES;
}

// The item must not be null. It is tested before it is moved, because the move leaves this pointer
// empty. The combat values are set again even when the item cannot be worn.
void Wear(std::shared_ptr<ItemInfo> item) {
    if (IsWearable(*item)) UserData::Wear(std::move(item));
    UserData::SetStatInit();
}

void OpenDetail(std::shared_ptr<ItemInfo> item, Asset<Sprite> picture, Callback<> onClose) {
    const auto popup = Open<UIPanelPopupEquipDetail>();
    popup->SetData(std::move(item), std::move(picture), false);
    popup->eventClose = std::move(onClose);
}

// The size is set to zero first, so the icon starts from nothing on a replay too. The caller has
// to keep the sequence between calls, and pass the same icon with it, since a reused sequence
// still drives the icon it was made for.
void PopIcon(Sequence& sequence, Ref<Image> icon) {
    icon->rectTransform()->sizeDelta(Vector2(0.0f));
    if (sequence) return sequence.Restart();
    sequence = tween::MakeSequence(icon);
    sequence
        .Append(tween::SizeDelta(icon->rectTransform(), Vector2(kIconSize), kIconPopSeconds).SetEase(Ease::OutBounce))
        .KeepAlive();
}

void StatLines::Fill(const ItemInfo& item) const {
    if (IsWeapon(item.eEquipType)) {
        FillLine(labelA, valueA, "UI_STAT_ATK", item.ATK);
        FillLine(labelB, valueB, "UI_STAT_COMBO", item.COMBO);
    } else if (item.eEquipType == eEQUIPTYPE::ARMOR) {
        FillLine(labelA, valueA, "UI_STAT_DEF", item.DEF);
        FillLine(labelB, valueB, "UI_STAT_SHIELD", item.SHIELDMAX);
    } else if (item.eEquipType == eEQUIPTYPE::BOOTS) {
        FillLine(labelA, valueA, "UI_STAT_HPUP", item.HP);
        // Boots fill one line only. The second is blanked, or it would keep the text of the item
        // shown before.
        labelB->text("");
        valueB->text("");
    } else if (item.eEquipType == eEQUIPTYPE::GLOVES) {
        FillLine(labelA, valueA, "UI_STAT_ATK", item.ATK);
        FillLine(labelB, valueB, "UI_STAT_HPUP", item.HP);
    }
}

}  // namespace town
