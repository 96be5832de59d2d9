#include "battle_ui/tutorials/gesture_tutorials.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/fx_pool.h"
#include "heroes/input/character_move_joy_stick.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.25f;
constexpr int kBadgeShakes = 5;
constexpr int kBadgeAndBarShakes = 2;
constexpr float kNudgeSeconds = 0.45f;
constexpr float kNudgeStrength = 0.3f;

Ref<AproPlayer> Fighter() {
    return InGameManager::Instance()->getApro();
}

/// Shakes the objects in turn, in real time, and keeps `reveal` hidden until that is over.
void ShakeThenShow(Ref<Component> owner, std::initializer_list<Ref<SceneObject>> shaken, int rounds,
                   Ref<SceneObject> reveal) {
    reveal->SetActive(false);
    const Sequence shakes = tween::MakeSequence(owner);
    for (const Ref<SceneObject>& object : shaken) {
        shakes.Append(tween::ShakeScale(object->transform(), kShakeSeconds, {.strength = Vector3(kShakeStrength)}));
    }
    shakes.InRealTime().SetLoops(rounds).OnComplete(Bind(owner, [reveal] { reveal->SetActive(true); }));
    if (const Ref<LessonNudge> nudge = owner->GetComponent<LessonNudge>()) nudge->HurryWith(shakes);
}

/// A lesson that stops the fight points at its note and at what it teaches: the heroes are framed clear of them.
void FrameHeroesClearOf(Ref<Component> lesson, std::initializer_list<Ref<SceneObject>> shown) {
    // A lesson that lets the fight go on leaves the camera to follow the fighter.
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!run || !run->GameCamera || Clock::timeScale() > 0.0f) return;
    std::vector<Rect> areas;
    if (const Ref<Transform> note = lesson->transform()->Find("Note"))
        areas.push_back(note->rectTransform()->screenRect());
    for (const Ref<SceneObject>& object : shown) areas.push_back(object->rectTransform()->screenRect());
    run->GameCamera->Reframe(areas);
}

/// The badge counts the combo where the counter does, and says what the counter would.
void ShowComboInBadge(Ref<SceneObject> badge) {
    const int count = UIGameManager::Instance()->LessonShowsCombo(true);
    const Ref<Transform> number = badge->transform()->Find("Count");
    if (count > 0 && number) number->GetComponent<Text>()->text(std::to_string(count));
}

void CounterShowsCombo() {
    if (const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate()) hud->LessonShowsCombo(false);
}

}  // namespace

void UIPanelPopupTutoBtnHand::Describe(Schema<UIPanelPopupTutoBtnHand>& schema) {
    schema.Inherit<BasePopup>();
    schema.Optional("btnHand", &UIPanelPopupTutoBtnHand::btnHand);
    schema.Command("OnClickHand", &UIPanelPopupTutoBtnHand::OnClickHand);
}

void UIPanelPopupTutoBtnHand::Start() {
    BasePopup::Start();
    UserData::RefrhsHP();
    UIGameManager::Instance()->UIPlayerHp->UpdateHp();
    // "Take my hand" stands above the fighter's own hand button: the tap on that button, which took the line away and
    // so opened the lesson, takes the hand as well.
    if (btnHand && ui::CurrentPointerOn(*btnHand->rectTransform())) btnHand->Click();
}

void UIPanelPopupTutoBtnHand::OnClickHand() {
    UIGameManager::Instance()->ActiveJoySick(false);
    UIGameManager::Instance()->BtnActiveSkill(false);
    InGameManager::Instance()->ChangeHandState(CommonDefine::HandState::HandHold);
    InGameManager::Instance()->getAisha()->TrackingHold(true);
    Close();
}

void DragTutorial::Describe(Schema<DragTutorial>& schema) {
    schema.Inherit<BasePopup>();
    schema.Command("BeginDrag", &DragTutorial::BeginDrag);
}

void DragTutorial::Start() {
    BasePopup::Start();
    FrameHeroesClearOf(this, {});
}

void UIPanelPopupTutoEvade::BeginDrag() {
    // The card, not the stick, caught this flick: without its direction he would roll the way he last walked.
    const PointerEvent& finger = ui::CurrentPointer();
    UIGameManager::Instance()->joyStick->PointAlong(finger.pressPosition, finger.position);
    Fighter()->OnEvade();
    Close();
}

void DoubleTapTutorial::Describe(Schema<DoubleTapTutorial>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("objBtn", &DoubleTapTutorial::objBtn);
    schema.Required("ObjCombo", &DoubleTapTutorial::ObjCombo);
    schema.Optional("DoubleClickDelayTime", &DoubleTapTutorial::DoubleClickDelayTime);
    schema.Command("DoubbleClick", &DoubleTapTutorial::DoubbleClick);
}

// Hidden from the frame the lesson opens, not only once its shaking begins: else it could be touched in between.
void DoubleTapTutorial::Awake() {
    objBtn->SetActive(false);
}

void DoubleTapTutorial::Start() {
    // The badge alone counts the combo: a number frozen in flight would lie over it.
    ShowComboInBadge(ObjCombo);
    if (const Ref<Fx_Pool> effects = Fx_Pool::Instance_noneCreate()) effects->HideDamageTexts();
    FrameHeroesClearOf(this, {ObjCombo});
    ShakeThenShow(this, {ObjCombo}, kBadgeShakes, objBtn);
}

void DoubleTapTutorial::OnDisable() {
    BasePopup::OnDisable();
    CounterShowsCombo();
}

void DoubleTapTutorial::DoubbleClick() {
    // On the game's clock, which the lesson holds still: any second tap after the first makes the pair, so that a
    // newcomer who reads "Tap twice" and taps twice, however slowly, is answered.
    if (Clock::time() >= timerForDoubleClick) {
        timerForDoubleClick = Clock::time() + DoubleClickDelayTime;
        // The first tap of the two shows that it was seen.
        if (const Ref<LessonNudge> nudge = object()->GetComponent<LessonNudge>()) nudge->Nudge();
        return;
    }
    UseSkill();
    Close();
}

void UIPanelPopupTuto10Combo::UseSkill() {
    Fighter()->ActiveSkill();
}

void UIPanelPopupTuto20Combo::UseSkill() {
    Fighter()->BurstAttackTuto();
}

void UIPanelPopupTutoBattleStamina::Describe(Schema<UIPanelPopupTutoBattleStamina>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("ObjCombo", &UIPanelPopupTutoBattleStamina::ObjCombo);
    schema.Required("hpbar", &UIPanelPopupTutoBattleStamina::hpbar);
}

void UIPanelPopupTutoBattleStamina::Validate() const {
    if (!BtnClose) Reject("only its close button can end it");
}

void UIPanelPopupTutoBattleStamina::Awake() {
    BtnClose->object()->SetActive(false);
}

void UIPanelPopupTutoBattleStamina::Start() {
    BasePopup::Start();
    ShowComboInBadge(ObjCombo);
    if (const Ref<Fx_Pool> effects = Fx_Pool::Instance_noneCreate()) effects->HideDamageTexts();
    FrameHeroesClearOf(this, {ObjCombo, hpbar});
    ShakeThenShow(this, {ObjCombo, hpbar}, kBadgeAndBarShakes, BtnClose->object());
}

void UIPanelPopupTutoBattleStamina::OnDisable() {
    BasePopup::OnDisable();
    CounterShowsCombo();
}

void UIPanelPopupTutoActiveSkill::Describe(Schema<UIPanelPopupTutoActiveSkill>& schema) {
    schema.NeverPlaced("a lesson on the skill button that no fight opens");
    schema.Inherit<BasePopup>();
    schema.Required("btnActiveSkill", &UIPanelPopupTutoActiveSkill::btnActiveSkill);
}

void UIPanelPopupTutoActiveSkill::Start() {
    BasePopup::Start();
    btnActiveSkill->onClick.Subscribe(Bind(this, [this] {
        Fighter()->ActiveSkill();
        UIGameManager::Instance()->BtnActiveSkill(true);
        Close();
    }));
}

void LessonNudge::Describe(Schema<LessonNudge>& schema) {
    schema.Required("target", &LessonNudge::target);
    schema.Optional("whileHidden", &LessonNudge::whileHidden);
    schema.Optional("rather", &LessonNudge::rather);
    schema.Command("Nudge", &LessonNudge::Nudge);
}

void LessonNudge::Nudge() {
    if (m_showing.IsPlaying()) return m_showing.Complete();
    if (m_shake.IsPlaying()) return;
    Ref<Transform> shaken = target->object()->activeInHierarchy() || !whileHidden ? target : whileHidden;
    if (rather && rather->object()->activeInHierarchy()) shaken = rather;
    // In real time: most lessons freeze the fight behind them.
    m_shake = tween::ShakeScale(shaken, kNudgeSeconds, {.strength = Vector3(kNudgeStrength)}).InRealTime();
}
