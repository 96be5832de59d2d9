#include "battle_ui/run_popups/popup_support.h"

#include "foundation/profile/user_data.h"

namespace run_popups {
namespace {
constexpr Color kTooDear{1.0f, 0.42f, 0.4f};  // a red that is light enough to read on a button
}

std::string BuffDescription(const AishaBuffEntity& buff) {
    const std::shared_ptr<AishaBuff> owned = UserData::TryGetAishaBuff(buff.ID);
    return FormatText(Localized(buff.Desc), owned ? owned->CurBuffValue() : buff.Value);
}

void TintPrice(Ref<Text> price, bool isAffordable) {
    price->color(isAffordable ? Color::White() : kTooDear);
}

void HandOverDrops() {
    for (const auto& [id, count] : std::exchange(UserData::s_dicDropItem, {})) UserData::AddGoodItem(id, count);
}

}  // namespace run_popups
