/*
 * Runs the battle HUD's buttons, screen fades, speech bubble, wave line, target indicators and
 * damage numbers. WireButtons gives the fixed buttons their listeners, which read the HUD's fields
 * at the moment of the press, so a callback or flag can change without new wiring. The context
 * button works the other way: BtnEvent subscribes a listener per offer and BtnEventHide drops them
 * together with the target and deed. A fade in also takes the joystick and skill button away, and
 * a fade out does not bring them back, so a caller that wants them calls ActiveJoySick(true).
 * Speech first tells the bubble whom to follow and then gives it the text.
 */
#include "battle_ui/hud/aisha_buttons.h"
#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/damage_hit.h"
#include "battle_ui/hud/dialog.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/hud/ui_monster_hp.h"
#include "battle_ui/hud/ui_stage_wave.h"
#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/run/in_game_manager.h"
#include "dungeon/screen/custom_indicator.h"
#include "foundation/common/utility.h"
#include "foundation/device/fade_in_out.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"

namespace {

// Length in seconds of the hand button's shake, and so the time in which further presses start no
// new one.
constexpr float kHandShakeSeconds = 0.4f;
constexpr float kHandShakeStrength = 0.25f;

}  // namespace

// Subscribes an action that is preceded by the click sound. Buttons that may refuse a press, such
// as pause, gun and hand, subscribe by themselves, so that they can stay silent or play the error
// sound.
void UIGameManager::OnClick(Ref<Button> button, std::function<void()> action) {
    button->onClick.Subscribe(Bind(this, [action = std::move(action)] {
        PlayUiSound(strClick);
        action();
    }));
}

// Each call subscribes once more, so it must run once per HUD, or a single press would act twice.
void UIGameManager::WireButtons() {
    btnPause->onClick.Subscribe(Bind(this, [this] {
        // During a story scene the press is swallowed without a sound.
        if (m_Apro->curState() == AproPlayer::PlayerState::Story) return;
        // The run's end is on the screen, and leaving by the menu would end it a second time.
        if (m_isExitTaken || InGameManager::Instance()->isGameOver) return;
        PlayUiSound(strClick);
        ShowPause();
    }));
    // The lock is tested on each press, so BtnGunUnLock takes effect here without touching the
    // listener.
    btnChangeGun->onClick.Subscribe(Bind(this, [this] {
        PlayUiSound(m_isGun ? strClick : strClickError);
        if (m_isGun) return m_Apro->ChangeGun();
        // The lock alone does not tell a new player that the guns come with the story.
        if (const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate()) {
            feed->ShowMessageApro(Localized(strGunLocked));
        }
    }));
    btnHand->onClick.Subscribe(Bind(this, [this] { OnClickHand(); }));
    OnClick(btnSkip, [this] { Utility::SafeInvoke(eventSkipCllaback); });
    // Runs whatever BtnDropItem stored last.
    OnClick(btnWeaponDrop, [this] { Utility::SafeInvoke(eventClickCallback); });
    OnClick(btnActiveSkill, [this] { m_Apro->ActiveSkill(); });
    // The button hides first, so one offer gives one drop. The rune index is handed over before
    // the state change, so that it is already set when eDROP begins.
    OnClick(btnDrop, [this] {
        BtnDropHide();
        m_Aisha->SetRuneDrop(m_RuneIndex);
        m_Aisha->ChangeState(AishaFSM::StateType::eDROP);
    });
}

void UIGameManager::OnClickHand() {
    // Beyond her reach the button would do nothing at all: it shakes, and she says why.
    if (!m_Aisha->IsBeyondHandReach()) {
        PlayUiSound(strClick);
        m_Aisha->TrackingHold();
        return;
    }
    PlayUiSound(strClickError);
    // Presses during a running shake do not restart it, so the scale is not shaken from an already
    // distorted size; the sound and the message still come with each press.
    if (!m_handShake.IsPlaying()) {
        m_handShake =
            tween::ShakeScale(btnHand->transform(), kHandShakeSeconds, {.strength = Vector3(kHandShakeStrength)});
    }
    if (const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate()) {
        feed->ShowMessageAisha(Localized(strHandTooFar));
    }
}

// Sets neither target nor deed, so a caller with a thing to use takes the overload with three
// parameters.
void UIGameManager::BtnEvent(Callback<> callback) {
    Show(btnEvent, true);
    OnClick(btnEvent, std::move(callback));
}

// Only names the target and shows the button. It adds no listener, so a press runs those already
// subscribed, and m_useDeed keeps its value.
void UIGameManager::BtnEvent(Ref<Transform> target) {
    m_target = target;
    Show(btnEvent, true);
}

// Target and deed are stored for useThing and useDeed before the button shows; the listener then
// goes through the plain overload and so gets its click sound.
void UIGameManager::BtnEvent(Callback<> callback, Ref<Transform> thing, std::string_view deedKey) {
    m_target = thing;
    m_useDeed = deedKey;
    // The listener holds its own copy of the thing and records it before the callback runs. A
    // callback that calls BtnEventHide empties m_target, yet TakeUsedThing still returns what was
    // used.
    BtnEvent(Bind(this, [this, thing, callback = std::move(callback)] {
        m_usedThing = thing;
        Utility::SafeInvoke(callback);
    }));
}

// Visibility decides, not m_target alone: a target left behind on a hidden button is reported as
// none.
Ref<Transform> UIGameManager::useThing() const {
    return btnEvent->object()->activeSelf() ? m_target : Ref<Transform>();
}

// Clear removes every listener of the button, so nothing permanent may be subscribed to it. The
// speech bubble closes too, whoever opened it.
void UIGameManager::BtnEventHide() {
    btnEvent->onClick.Clear();
    m_target = {};
    m_useDeed.clear();
    Show(btnEvent, false);
    DialogHide();
}

// The callback is replaced even when the button is being hidden, so hiding with an empty callback
// also forgets the old one.
void UIGameManager::BtnDropItem(bool isActive, Callback<> callback) {
    eventClickCallback = std::move(callback);
    Show(btnWeaponDrop, isActive);
}

void UIGameManager::BtnRuneDrop(int runeId) {
    m_RuneIndex = runeId;
    Show(btnDrop, true);
}

void UIGameManager::BtnDropHide() {
    Show(btnDrop, false);
}

// Auto play decides which of two buttons takes the place. With isActive true and IsAutoPlay true
// the gun button shows and her skill button hides; with IsAutoPlay false it is the reverse; with
// isActive false both hide. The choice is made at the call, so a later change of IsAutoPlay needs
// another call.
void UIGameManager::BtnActiveSkill(bool isActive) {
    Show(btnAishaActiveSkill, isActive && !m_Aisha->IsAutoPlay);
    BtnGunActive(isActive && m_Aisha->IsAutoPlay);
}

void UIGameManager::BtnGunActive(bool isActive) {
    Show(btnChangeGun, isActive);
}

// The same split by auto play: the hand button while she plays by herself, the heal button
// otherwise.
void UIGameManager::BtnHand(bool isActive) {
    Show(btnAishaHeal, isActive && !m_Aisha->IsAutoPlay);
    Show(btnHand, isActive && m_Aisha->IsAutoPlay);
}

// The count is drawn after m_isGun is set, so that ShowGunCount already finds the gun unlocked.
void UIGameManager::BtnGunUnLock() {
    btnGunLock->SetActive(false);
    m_isGun = true;
    ShowGunCount();
}

void UIGameManager::ActiveSkip() {
    Show(btnSkip, true);
}

void UIGameManager::InActiveSkip() {
    Show(btnSkip, false);
}

void UIGameManager::ActiveJoySick(bool isActive) {
    joyStick->Active(isActive);
    // A skill fired into a scripted moment would take the fighter out of it.
    Show(btnActiveSkill, isActive);
}

// Puts the cover up and takes the controls away without starting a fade.
void UIGameManager::ShowStartFade() {
    fadinout->SetActive(true);
    ActiveJoySick(false);
}

void UIGameManager::FadeIn(Callback<> callback) {
    ShowStartFade();
    fadinout->FadeIn(std::move(callback));
}

// The cover is made active first, since a fade out may be asked for while it is off.
void UIGameManager::FadeOut(Callback<> callback) {
    fadinout->SetActive(true);
    fadinout->FadeOut(Bind(this, [this, callback] {
        // The cover goes off before the callback runs. IsCalm counts an active cover as not calm,
        // so code in the callback already sees the screen as free.
        fadinout->SetActive(false);
        Utility::SafeInvoke(callback);
    }));
}

// Must come before the text is set, as the three callers below do, so that the bubble has its
// speaker and the figures to avoid when the line arrives.
void UIGameManager::SpeakerSays(Ref<Transform> tr) {
    // The heroes, the monsters and what the camera watches: what a line speaks of is in view, and stays so.
    std::vector<Ref<Transform>> figures{m_Apro->transform(), m_Aisha->transform()};
    if (const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate()) {
        for (const Ref<Monster>& monster : monsters->listMons()) {
            // Empty entries and monsters at 0 HP are left out, so the bubble does not make room
            // for the fallen.
            if (monster && monster->HP > 0.0f) figures.push_back(monster->transform());
        }
    }
    if (const Ref<Transform> watched = m_CameraMain->target()) figures.push_back(watched);
    dialog->Follow(tr, std::move(figures));
}

void UIGameManager::ShowLocalDialog(std::string_view key, Ref<Transform> tr, Callback<> callback) {
    SpeakerSays(tr);
    dialog->SetDataLoclize(ScreenPointOf(tr), key, std::move(callback));
}

void UIGameManager::ShowDialog(const std::string& text, Ref<Transform> tr, Callback<> callback) {
    SpeakerSays(tr);
    dialog->SetData(ScreenPointOf(tr), text, std::move(callback));
}

void UIGameManager::ShowDialog(const std::string& text, Ref<Transform> tr) {
    SpeakerSays(tr);
    dialog->SetData(ScreenPointOf(tr), text);
}

void UIGameManager::DialogHide() {
    dialog->SetActive(false);
}

void UIGameManager::LocalizeAdd(std::string_view key, std::string_view text) {
    dialog->SaveDataLoclize(key, text);
}

void UIGameManager::SetStageWave(int index) {
    StageWave->SetData(index);
}

void UIGameManager::SetNextStageWave() {
    StageWave->SetMove();
}

void UIGameManager::SetIndicator(Ref<TargetMarker> indicatrot) {
    indicator->SetTarget(indicatrot);
}

void UIGameManager::SetIndicators(Ref<TargetMarker> indicatrot) {
    indicator->AddTarget(indicatrot);
}

// Clones the bar that the HUD holds as a pattern, under the same parent. The clone moves to the
// front of the sibling order, so the newest bar precedes the older ones.
Ref<UIMonsterHP> UIGameManager::CreateHpMonster() {
    const Ref<UIMonsterHP> bar = Instantiate(uiMonsterHp, {.parent = uiMonsterHp->transform()->parent()});
    bar->transform()->SetAsFirstSibling();
    return bar;
}

void UIGameManager::ShowDamageText(const Vector3& pos, int damage, bool isCritical) {
    damageHit->ShowDamageText(static_cast<float>(damage), pos, isCritical);
}

void UIGameManager::ShowDamageText(const Vector3& pos, std::string_view str, bool isCritical) {
    damageHit->ShowDamageText(str, pos, isCritical);
}
