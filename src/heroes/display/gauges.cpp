/*
 * Drives two bars by the fill amount of an image: one for hit points, set outright from the values
 * it is given, and one for casting, which grows a little with each call. The cast gauge keeps its
 * progress in the image itself, so InitGauage has to empty it before another cast can be shown.
 */
#include "heroes/display/gauges.h"

#include "platform/indicator/indicator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
constexpr Vector2 kFillInset{10.0f, 2.0f};
}

void HpBar::Describe(Schema<HpBar>& schema) {
    schema.NeverPlaced("no game code calls it; the battle display draws the hit-point bars");
    schema.Required("BackImage", &HpBar::BackImage);
    schema.Required("m_imageHp", &HpBar::m_imageHp);
    schema.Required("Hptext", &HpBar::Hptext);
    schema.Required("m_Tr", &HpBar::m_Tr);
}

void HpBar::Init(float startheight, float sizeWidth, float sizeHeight, bool istext) {
    transform()->SetAsFirstSibling();
    transform()->localScale(math::kOne);
    Hptext->object()->SetActive(istext);
    BackImage->rectTransform()->sizeDelta({sizeWidth, sizeHeight});
    // The fill is smaller than its back so that a rim shows: a bar of 100 by 12 gets a fill of 90
    // by 10.
    m_imageHp->rectTransform()->sizeDelta(Vector2(sizeWidth, sizeHeight) - kFillInset);
    m_Tr->localPosition({0.0f, startheight, 0.0f});
}

void HpBar::SetHp(float hp, float maxHp) {
    // `maxHp` is the divisor and must not be zero. The text drops fractions, so 49.9 of 200 reads
    // 49/200 while the fill is just under a quarter.
    m_imageHp->fillAmount(hp / maxHp);
    Hptext->text(fmt::format("{0}/{1}", static_cast<int>(hp), static_cast<int>(maxHp)));
}

void CastGauge::Describe(Schema<CastGauge>& schema) {
    schema.NeverPlaced("no game code calls it; nothing in the game casts with a gauge");
    schema.Required("fill", &CastGauge::fill);
    schema.Optional("cavarsRect", &CastGauge::cavarsRect);
    schema.Optional("m_camera", &CastGauge::m_camera);
    schema.Command("InitGauage", &CastGauge::InitGauage);
}

void CastGauge::InitGauage() {
    fill->fillAmount(0.0f);
}

float CastGauge::ShowCastGauage(const Vector3& position, float castTime) {
    // A full gauge returns before it is shown or moved again, and goes on returning 1 until it is
    // emptied.
    if (fill->fillAmount() >= 1.0f) return 1.0f;
    SetActive(true);
    if (!m_camera) m_camera = Camera::Main();
    _position(indicator::ScreenPosition(m_camera, position));
    // With `castTime` 0.5 an empty gauge fills in about two seconds, so a larger value means a
    // shorter cast.
    fill->fillAmount(fill->fillAmount() + Clock::deltaTime() * castTime);
    return fill->fillAmount();
}
