/*
 * Floats a signed amount upwards beside an icon while both fade out, then hides itself until the
 * next launch.
 */
#include "town/rewards/subtrac_goods.h"

#include "town/common/town_ui.h"

namespace {
// Applied per update, regardless of frame time: from full opacity the text is gone on the 34th
// update.
constexpr float kFadePerFrame = 0.03f;
constexpr float kMostRisePerFrame = 5.0f;
}  // namespace

void SubtracGoods::Describe(Schema<SubtracGoods>& schema) {
    schema.Required("price", &SubtracGoods::price);
    schema.Required("icon", &SubtracGoods::icon);
    schema.Required("sprites", &SubtracGoods::sprites);
    schema.Optional("speed", &SubtracGoods::speed);
}

void SubtracGoods::SetDataSubtrac(int value, bool IsGold) {
    SetIcon(sprites[IsGold ? 1 : 0]);
    SetSubTracText(value);
}

void SubtracGoods::SetDataAdd(int value, bool IsGold) {
    SetIcon(sprites[IsGold ? 1 : 0]);
    SetUpGradeText(value);
}

void SubtracGoods::SetUpGradeText(int num) {
    Launch(fmt::format("+{}", num));
}

void SubtracGoods::SetSubTracText(int num) {
    Launch(fmt::format("-{}", num));
}

void SubtracGoods::SetIcon(Asset<Sprite> sprite) {
    icon->sprite(std::move(sprite));
}

void SubtracGoods::Launch(std::string_view text) {
    Vector3 place = transform()->localPosition();
    // `std::exchange` returns false only on the first launch, so the starting height is recorded
    // once. Later launches return to it, even in the middle of a rise.
    if (!std::exchange(IsStart, true)) m_startY = place.y;
    place.y = m_startY;
    transform()->localPosition(place);

    m_color = price->color();
    m_colorIcon = icon->color();
    SetAlpha(1.0f);
    price->text(text);
    object()->SetActive(true);
}

void SubtracGoods::SetAlpha(float alpha) {
    m_color.a = m_colorIcon.a = std::max(alpha, 0.0f);
    price->color(m_color);
    icon->color(m_colorIcon);
}

void SubtracGoods::Update() {
    SetAlpha(m_color.a - kFadePerFrame);
    // At a speed of 100, a frame of 0.02 s rises by 2, while one of 0.1 s is held to 5 instead of
    // 10.
    transform()->Translate(math::kUp * std::min(kMostRisePerFrame, Clock::deltaTime() * speed), Space::World);
    if (m_color.a <= 0.0f) object()->SetActive(false);
}
