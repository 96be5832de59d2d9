/*
 * Draws a row of stars for a level and animates a single star when a level is gained. Draw sets
 * the colour and visibility of the whole row at once, while Pop touches one star and leaves the
 * others alone. The passive row also remembers in SetData how many stars it needs, so SetData has
 * to come before OnEnchant, which does nothing while that number is 0.
 */
#include "town/inventory/enchant_stars.h"

#include "town/common/town_ui.h"

namespace {
constexpr float kSwollenSize = 150.0f;
constexpr float kRestSize = 84.0f;
constexpr float kPopSeconds = 0.1f;  // each way
}  // namespace

void StarRowBase::Describe(Schema<StarRowBase>& schema) {
    schema.Required("imageStar", &StarRowBase::imageStar);
    schema.Required("InActive", &StarRowBase::InActive);
    schema.Required("Active", &StarRowBase::Active);
}

// With five stars, lit 2 and shown 3, stars 0 and 1 get Active, star 2 gets InActive, and stars 3
// and 4 are hidden. The loop stops at StarCount, so larger arguments cannot run past the row.
void StarRowBase::Draw(int lit, int shown) {
    for (int i = 0; i < StarCount(); ++i) {
        imageStar[i]->color(i < lit ? Active : InActive);
        town::Show(imageStar[i], i < shown);
    }
}

// The colour changes between the two size steps, so the star lights up at its largest. The index
// counts from zero, and at() throws if the row has no such star.
void StarRowBase::Pop(int index, Callback<> whenSettled) {
    const Ref<Image> star = imageStar.at(index);
    tween::MakeSequence(this)
        .Append(tween::SizeDelta(star->rectTransform(), Vector2(kSwollenSize), kPopSeconds))
        .AppendCallback(Bind(this, [this, star] { star->color(Active); }))
        .Append(tween::SizeDelta(star->rectTransform(), Vector2(kRestSize), kPopSeconds))
        .OnComplete(std::move(whenSettled));
}

void UISlotEnchantStar::Describe(Schema<UISlotEnchantStar>& schema) {
    schema.Inherit<StarRowBase>();
}

void UISlotEnchantStar::SetData(const ItemInfo& item) {
    Draw(item.Enchant, StarCount());
}

void UISlotEnchantStar::SetEnchangtMax() {
    Draw(StarCount(), StarCount());
}

// With lv 3 and max 5, three stars are lit, two are unlit and the rest are hidden. With a max of 1
// or less, lv is ignored.
void UISlotEnchantStar::SetBuffLevel(int lv, int max) {
    if (max <= 1) return SetEnchangtMax();
    SetData(lv, max);
}

void UISlotEnchantStar::OnEnchant(int index, int max) {
    if (index < max) Pop(index);
}

void UISlotEnchantStarPassive::Describe(Schema<UISlotEnchantStarPassive>& schema) {
    schema.Inherit<StarRowBase>();
    schema.Required("objActive", &UISlotEnchantStarPassive::objActive);
    schema.Required("objInActive", &UISlotEnchantStarPassive::objInActive);
}

void UISlotEnchantStarPassive::SetData(const ItemInfo& item) {
    m_max = item.OpenLv;
    Draw(item.Enchant, m_max);
    ShowUnlocked(item.Enchant >= m_max);
}

void UISlotEnchantStarPassive::OnEnchant(int index) {
    if (index >= m_max) return;
    // The unlock waits for the star to settle. With m_max 3, indexes 0 and 1 only pop, and index 2
    // also switches the passive on and runs eventCallback.
    Pop(index, Bind(this, [this, index] {
            if (index + 1 < m_max) return;
            ShowUnlocked(true);
            eventCallback();
        }));
}

void UISlotEnchantStarPassive::ShowUnlocked(bool unlocked) {
    objActive->SetActive(unlocked);
    objInActive->SetActive(!unlocked);
}
