/*
 * Fills in the picture and count of a material drop and, for the first few, plays a bouncing pop
 * with a sound whenever the slot is enabled. The index given to the longer SetData is read in
 * OnEnable, so it affects the next enabling and not one that has already happened. The second slot
 * type stores its reward first and draws it only when the OnAniReward command runs.
 */
#include "battle_ui/run_popups/result_slots.h"

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/table/entities.h"
#include "platform/animation/clip_player.h"

namespace {
constexpr int kLastPoppingIndex = 4;
constexpr float kPopStartScale = 0.1f;
constexpr float kPopSeconds = 0.5f;
}  // namespace

void UISlotResultDropItem::Describe(Schema<UISlotResultDropItem>& schema) {
    schema.Required("image", &UISlotResultDropItem::image);
    schema.Required("textCount", &UISlotResultDropItem::textCount);
    schema.Optional("strSound", &UISlotResultDropItem::strSound);
}

void UISlotResultDropItem::OnEnable() {
    // Indices 0 to 4 pop and index 5 does not. A slot filled without an index keeps 0, so it pops
    // as well.
    if (m_itemIndex <= kLastPoppingIndex) SetTweening();
}

void UISlotResultDropItem::SetData(const MakeMaterialEntity& param, int count) {
    ShowPicture(image, param.Image);
    textCount->text(fmt::format("x{}", count));
}

void UISlotResultDropItem::SetData(const MakeMaterialEntity& param, int count, int curIndex) {
    m_itemIndex = curIndex;
    SetData(param, count);
}

void UISlotResultDropItem::SetTweening() {
    if (!m_rectTrans) m_rectTrans = transform();
    // Shrinking first lets the pop repeat on a later enabling, when the scale would otherwise
    // already be at its goal of 1.
    m_rectTrans->localScale({kPopStartScale, kPopStartScale, 0.0f});
    tween::Scale(m_rectTrans, 1.0f, kPopSeconds).SetEase(Ease::OutBounce);
    PlayUiSound("RewardItem");
}

void UISlotResultItem::Describe(Schema<UISlotResultItem>& schema) {
    schema.NeverPlaced("nothing plays it; the result popups show their drops with their own slots");
    schema.Required("m_ani", &UISlotResultItem::m_ani);
    schema.Required("image", &UISlotResultItem::image);
    schema.Required("textCount", &UISlotResultItem::textCount);
    schema.Command("OnAniReward", &UISlotResultItem::OnAniReward);
}

void UISlotResultItem::ActiveAni(std::string path, int count) {
    m_ani->PlayDefault();
    m_path = std::move(path);
    m_count = count;
}

void UISlotResultItem::OnAniReward() {
    ShowPicture(image, m_path);
    textCount->text(fmt::format("{}x", m_count));
}
