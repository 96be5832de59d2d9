#include "battle_ui/hud/dialog.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/common/figure_on_screen.h"
#include "foundation/common/utility.h"
#include "foundation/common/zl_string.h"
#include "foundation/device/localize_manager.h"
#include "heroes/apro/apro_player.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <span>

namespace {

constexpr float kSecondsPerCharacter = 0.02f;
constexpr float kScreenMargin = 20.0f;
constexpr float kGap = 10.0f;             // pixels between a head and the tail's tip
constexpr float kTailRise = 28.0f;        // from the tip to the middle of the tail, a square turned on its corner
constexpr float kBodyRise = 24.0f;        // from the tip to the body's near edge, which overlaps the tail
constexpr float kTopReserve = 170.0f;     // the counters and the pause button along the top
constexpr float kBottomReserve = 360.0f;  // the stick, and the arrow and the words that say to tap on
constexpr float kBelowCost = 0.02f;       // of the body's area: over the head reads first
constexpr float kShiftCostPerPixel = 0.0001f;
constexpr float kSpeakerWeight = 4.0f;  // hiding the one who speaks is bad
constexpr float kFighterWeight = 8.0f;  // and hiding the fighter the player steers is worst
constexpr float kTextWeight = 8.0f;     // a text of the interface, as an award's title, is as bad to hide
constexpr float kSideShare = 0.35f;     // of the body's width, the shifts tried to either side

}  // namespace

void Dialog::Describe(Schema<Dialog>& schema) {
    schema.Required("StoryText", &Dialog::StoryText);
    schema.Required("body", &Dialog::m_body);
    schema.Required("tail", &Dialog::m_tail);
    schema.Required("typintgAudio", &Dialog::typintgAudio);
}

void Dialog::Validate() const {
    const Ref<Transform> root = transform()->root();
    if (root != transform() && !root->GetComponentInChildren<TextWriter>(true)) Reject("its scene has no TextWriter");
}

void Dialog::Follow(Ref<Transform> speaker, std::vector<Ref<Transform>> keepClear) {
    m_speaker = speaker;
    std::erase(keepClear, speaker);
    m_keepClear = std::move(keepClear);
}

void Dialog::OnDisable() {
    // Each line names its speaker anew.
    m_speaker = nullptr;
    m_keepClear.clear();
}

void Dialog::LateUpdate() {
    // The camera may still be turning to the speaker, or he walks on.
    FollowSpeaker(false);
}

Rect Dialog::BodyAt(Vector2 tip, Place place) const {
    const Vector2 size = m_body->size();
    const float near = place.below ? tip.y - kBodyRise : tip.y + kBodyRise;
    const float far = place.below ? near - size.y : near + size.y;
    const float middle = tip.x + place.shift;
    return {{middle - size.x / 2.0f, std::min(near, far)}, {middle + size.x / 2.0f, std::max(near, far)}};
}

void Dialog::FollowSpeaker(bool choose) {
    const Ref<Camera> camera = Camera::Main();
    if (!m_speaker || !camera) return;
    const std::optional<FigureOnScreen> speaker = FigureOf(*camera, *m_speaker);
    if (!speaker) return;
    const Vector2 over(speaker->head.x, speaker->box.max.y + kGap);
    const Vector2 under(speaker->feet.x, speaker->box.min.y - kGap);
    const float half = m_body->size().x / 2.0f + kScreenMargin;
    const auto onScreen = [half](float tipX, float shift) {
        return std::clamp(tipX + shift, half, kScreenWidth - half) - tipX;
    };

    std::vector<std::pair<Rect, float>> figures{
        {speaker->box, m_speaker->GetComponent<AproPlayer>() ? kFighterWeight : kSpeakerWeight}};
    for (const Ref<Transform>& other : m_keepClear) {
        if (!other || !other->object()->activeInHierarchy()) continue;
        if (const std::optional<FigureOnScreen> figure = FigureOf(*camera, *other))
            figures.emplace_back(figure->box, other->GetComponent<AproPlayer>() ? kFighterWeight : 1.0f);
    }
    if (const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate()) {
        for (const Rect& area : hud->TextAreas()) figures.emplace_back(area, kTextWeight);
    }
    const float bodyArea = m_body->size().x * m_body->size().y;
    const auto cost = [&](Place place) {
        const Rect body = BodyAt(place.below ? under : over, place);
        if (body.max.y > kScreenHeight - kTopReserve || body.min.y < kBottomReserve) {
            return std::numeric_limits<float>::max();
        }
        float hidden = 0.0f;
        for (const auto& [box, weight] : figures) hidden += OverlapArea(body, box) * weight;
        return hidden + (place.below ? kBelowCost * bodyArea : 0.0f) +
               std::abs(place.shift) * kShiftCostPerPixel * bodyArea;
    };

    const Vector2 keptTip = m_place.below ? under : over;
    m_place.shift = onScreen(keptTip.x, m_place.shift);
    // A place kept while the figures move, or while the line grows as it is typed, can come to lie over another
    // figure: then the place that hides least is chosen again.
    const auto hidesAnother = [&] {
        const Rect body = BodyAt(keptTip, m_place);
        return std::ranges::any_of(std::span(figures).subspan(1),
                                   [&](const auto& figure) { return OverlapArea(body, figure.first) > 0.0f; });
    };
    if (choose || cost(m_place) == std::numeric_limits<float>::max() || hidesAnother()) {
        const float side = m_body->size().x * kSideShare;
        Place best = m_place;
        float least = std::numeric_limits<float>::max();
        for (const bool below : {false, true}) {
            const float tipX = below ? under.x : over.x;
            for (const float shift : {0.0f, -side, side}) {
                const Place place{below, onScreen(tipX, shift)};
                if (const float each = cost(place); each < least) {
                    least = each;
                    best = place;
                }
            }
        }
        m_place = best;
    }
    Put(Vector3(m_place.below ? under : over, 0.0f), m_place);
}

void Dialog::Put(const Vector3& pos, Place place) {
    _position(pos);
    m_tail->anchoredPosition({0.0f, place.below ? -kTailRise : kTailRise});
    m_body->pivot({0.5f, place.below ? 1.0f : 0.0f});
    m_body->anchoredPosition({place.shift, place.below ? -kBodyRise : kBodyRise});
}

void Dialog::SetData(const Vector3& pos, std::string_view text) {
    if (textWriteSingle && textWriteSingle->IsActive()) textWriteSingle->WriteAllAndDestory();
    StoryText->text(text);
    SetActive(true);
    if (m_speaker) return FollowSpeaker(true);
    const float half = m_body->size().x / 2.0f + kScreenMargin;
    Put(pos, {false, std::clamp(pos.x, half, kScreenWidth - half) - pos.x});
}

void Dialog::SetData(const Vector3& pos, std::string_view text, Callback<> callback) {
    SetData(pos, "");
    if (text.empty()) return Utility::SafeInvoke(callback);
    typintgAudio->Play();
    textWriteSingle = TextWriter::AddWriter_Static(StoryText, ZLString::TextLine(text), kSecondsPerCharacter, false,
                                                   true, Bind(this, [this, callback] {
                                                       typintgAudio->Stop();
                                                       Utility::SafeInvoke(callback);
                                                   }));
}

void Dialog::SetDataLoclize(const Vector3& pos, std::string_view key, Callback<> callback) {
    strText = LocalizeManager::Instance()->GetDescValue(key);
    SetData(pos, std::string(strText), std::move(callback));
}
