#include "heroes/input/character_move_joy_stick.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/stick_pull.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace {

constexpr float kDeadZone = 30.0f;  // pixels
constexpr float kFlickDistance = 160.0f;
constexpr float kFlickSeconds = 0.15f;

void ShowCompanionButtons(bool shown) {
    UIGameManager::Instance()->BtnActiveSkill(shown);
    UIGameManager::Instance()->BtnHand(shown);
}

}  // namespace

void CharacterMoveJoyStick::Describe(Schema<CharacterMoveJoyStick>& schema) {
    schema.Required("Stick", &CharacterMoveJoyStick::Stick);
    schema.Required("BackCircleStick", &CharacterMoveJoyStick::BackCircleStick);
    schema.Command("OnClickPointerDown", &CharacterMoveJoyStick::OnClickPointerDown);
    schema.Command("OnPointerUp", &CharacterMoveJoyStick::OnPointerUp);
    schema.Command("OnPointerExit", &CharacterMoveJoyStick::OnPointerExit);
    schema.Command("DoubbleClick", &CharacterMoveJoyStick::DoubbleClick);
    schema.Command("BeginDrag", &CharacterMoveJoyStick::BeginDrag);
    schema.Command("Drag", &CharacterMoveJoyStick::Drag);
    schema.Command("DragEnd", &CharacterMoveJoyStick::DragEnd);
}

void CharacterMoveJoyStick::Init(Ref<AproPlayer> player) {
    m_aniPlayer = player;
    input::EnableMultiTouch(false);
    SetActive(false);
    Stick->object()->SetActive(false);
    IsInit = true;
    NewCode();
}

void CharacterMoveJoyStick::NewCode() {
    BackCircleStick->object()->SetActive(false);
    SetActive(true);
    rectStickBack = BackCircleStick->rectTransform();
    rectStick = Stick->rectTransform();
    rectStick->anchoredPosition(rectStickBack->anchoredPosition());
    StickFirstPos = Vector3(rectStickBack->anchoredPosition(), 0.0f);
    Radius = rectStickBack->size().y / 2.0f * CanvasScale();
    MoveFlag = false;
}

void CharacterMoveJoyStick::OldCode() {
    Radius = rectTransform()->size().y / 2.0f * CanvasScale();
    Stick->rectTransform()->anchoredPosition(rectTransform()->anchoredPosition());
    StickFirstPos = Stick->position();
}

float CharacterMoveJoyStick::CanvasScale() const {
    return transform()->parent()->localScale().x;
}

void CharacterMoveJoyStick::Active(bool isActive) {
    SetActive(isActive);
    Stick->object()->SetActive(isActive);
    if (BackCircleStick) BackCircleStick->object()->SetActive(isActive);
    if (IsInit) DragEnd();
}

void CharacterMoveJoyStick::OnClickPointerDown() {
    if (!m_aniPlayer || m_aniPlayer->curState() == AproPlayer::PlayerState::FINISH) return;
    timePressStarted = Clock::time();
    IsLongPress = false;
    isPointerDown = true;
}

void CharacterMoveJoyStick::DoubbleClick() {
    if (!m_aniPlayer || m_aniPlayer->AutoPlay()) return;
    if (Clock::time() < timerForDoubleClick) return m_aniPlayer->BurstAttack();
    timerForDoubleClick = Clock::time() + DoubleClickDelayTime;
}

void CharacterMoveJoyStick::BeginDrag() {
    if (!IsInit) return;
    ShowCompanionButtons(false);
    vBeginPos = Vector3(ui::CurrentPointer().position, 0.0f);
    BackCircleStick->position(vBeginPos);
    fEvadeTime = Clock::time() + kFlickSeconds;
    m_isDragging = true;
}

void CharacterMoveJoyStick::Drag() {
    // The finger may have stayed down while the stick was hidden, which ended its drag.
    if (!m_isDragging) BeginDrag();
    const StickPull pull(vBeginPos, ui::CurrentPointer().position);
    JoyVec = pull.direction;
    if (pull.distance > kDeadZone) MoveFlag = true;
    if (pull.distance > kFlickDistance) isEvade = true;
    Stick->position(vBeginPos + pull.KnobOffset(Radius));
    if (JoyVec != math::kZero) rot = pull.Heading();
}

void CharacterMoveJoyStick::DragEnd() {
    if (!IsInit) return;
    if (isEvade && Clock::time() < fEvadeTime && !m_aniPlayer->AutoPlay()) m_aniPlayer->OnEvade();
    isEvade = false;
    m_isDragging = false;
    rectStick->anchoredPosition({});
    rectStickBack->anchoredPosition(Vector2(StickFirstPos));
    MoveFlag = false;
    JoyVec = math::kZero;
    m_aiming.Release();
    ShowCompanionButtons(true);
}

void CharacterMoveJoyStick::TouchDragSkill() {
    m_aiming.Hold(StickPull::kAimingTimeScale);
    IsFirst = true;
}
