/*
 * Implements several small widgets that work independently of one another, from text and toasts to
 * a bobbing arrow and a gesture trail. The trail keeps the most state: Drag slows the game and
 * stretches a line from the current dot to the finger, adding dots as it goes, and DragEnd clears
 * the chain for the next gesture.
 */
#include "battle_ui/widgets/small_widgets.h"

#include "foundation/common/zl_string.h"
#include "foundation/profile/user_data.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/pointer.h"

namespace {

constexpr float kToastRise = 2.0f;
constexpr float kToastSeconds = 1.5f;
constexpr float kGestureTimeScale = 0.1f;

}  // namespace

void UIText::Describe(Schema<UIText>& schema) {
    schema.Inherit<Text>();
    schema.Optional("m_DisableWordWrap", &UIText::m_DisableWordWrap);
}

void UIText::text(std::string_view value) {
    // The base is named in full, since a plain call would come back to this override.
    Text::text(m_DisableWordWrap ? ZLString::Unbreakable(value) : value);
}

void UIToastMessage::Describe(Schema<UIToastMessage>& schema) {
    schema.NeverPlaced("nothing in the game shows a toast");
    schema.Required("text", &UIToastMessage::text);
}

void UIToastMessage::ShowToast(std::string_view message, const Vector3& pos) {
    object()->SetActive(true);
    transform()->position(pos);
    text->text(message);
    // Stops the rise of an earlier toast, which would pull at the same transform and, on
    // completing, hide the new message too soon.
    tween::KillAll(transform());
    tween::Move(transform(), pos + math::kUp * kToastRise, kToastSeconds).OnComplete(Bind(this, [this] {
        object()->SetActive(false);
    }));
}

void UIAnimationEvent::Describe(Schema<UIAnimationEvent>& schema) {
    schema.NeverPlaced("nothing in the game plays through it");
    schema.Optional("m_ani", &UIAnimationEvent::m_ani);
    schema.Command("OnAniUpdate", &UIAnimationEvent::OnAniUpdate);
    schema.Command("OnEventEnd", &UIAnimationEvent::OnEventEnd);
}

void UIAnimationEvent::Awake() {
    // Without an assigned player, the one on the same object is used.
    if (!m_ani) m_ani = GetComponent<ClipPlayer>();
}

void UIAnimationEvent::AniPlay(Callback<> callback) {
    // Stored before the clip starts, so that its first event already finds the new callback.
    eventUpdate = std::move(callback);
    m_ani->PlayDefault();
}

void UIArrowUpDown::Describe(Schema<UIArrowUpDown>& schema) {
    schema.Optional("speed", &UIArrowUpDown::speed);
    schema.Optional("length", &UIArrowUpDown::length);
}

void UIArrowUpDown::Update() {
    // yPos is a step added to the position, not a height. On a stopped clock the same step would
    // be added every frame and carry the object away.
    if (Clock::deltaTime() == 0.0f) return;
    runningTime += Clock::deltaTime() * speed;
    yPos = math::Sin(runningTime) * length;
    transform()->Translate(math::kUp * yPos);
}

void UIPopulateMesh::texture(Asset<Sprite> value) {
    // The exchange stores the new sprite and yields the old one, so setting the same sprite again
    // causes no redraw.
    if (std::exchange(m_Texture, value) != value) SetVerticesDirty();
}

void SkillDot::Describe(Schema<SkillDot>& schema) {
    schema.NeverPlaced("a dot of the drawn gesture, which no code shows");
    schema.Required("line", &SkillDot::line);
    schema.Required("Dot", &SkillDot::Dot);
}

void UI_TouchDrag::Describe(Schema<UI_TouchDrag>& schema) {
    schema.NeverPlaced("no code shows or starts the gesture");
    schema.Required("line", &UI_TouchDrag::line);
    schema.Required("Dot", &UI_TouchDrag::Dot);
    schema.Optional("lineDistance", &UI_TouchDrag::lineDistance);
    schema.Command("Drag", &UI_TouchDrag::DragCurrentPointer);
    schema.Command("DragEnd", &UI_TouchDrag::DragEnd);
}

void UI_TouchDrag::DragCurrentPointer() {
    Drag(ui::CurrentPointer());
}

void UI_TouchDrag::PlaceDot(const Vector3& at) {
    const Ref<SkillDot> dot = Dot.at(DotIndex);
    // Resets the length that the line kept from an earlier gesture; Drag then stretches it.
    dot->line->sizeDelta({line->size().x, 0.0f});
    dot->object()->SetActive(true);
    dot->transform()->position(at);
}

void UI_TouchDrag::Drag(const PointerEvent& pointer) {
    // Holds the game at a tenth of its speed until DragEnd or OnDisable lets go.
    m_slow.Hold(kGestureTimeScale);
    const Vector3 finger(pointer.position, 0.0f);
    // IsFirst is true once the first dot lies, so only the opening call of a gesture places one
    // here, right under the finger.
    if (!std::exchange(IsFirst, true)) PlaceDot(finger);

    const Ref<SkillDot> dot = Dot[DotIndex];
    const float distance = glm::distance(finger, dot->transform()->position());
    DotVec = math::Normalized(finger - dot->transform()->position());
    dot->line->sizeDelta({line->size().x, 2.0f * distance});
    dot->line->rotation(math::FromToRotation(math::kUp, DotVec));
    // By default a new dot needs more than 100 units: at 100 the line just stretches, at 101 the
    // next dot is laid. The last dot has no successor, so its line goes on following the finger.
    if (distance <= lineDistance || DotIndex + 1 == Dot.size()) return;
    // The finished line stays as drawn, ending where the new dot is placed.
    DotPrvIndex = DotIndex++;
    PlaceDot(finger);
}

void UI_TouchDrag::DragEnd() {
    Log::Debug("End");
    for (const Ref<SkillDot>& dot : Dot) dot->object()->SetActive(false);
    DotVec = math::kZero;
    // Together with the zeroed DotIndex, this makes the next drag begin a new chain at the first
    // dot.
    IsFirst = false;
    DotIndex = 0;
    m_slow.Release();
    object()->SetActive(false);
}
