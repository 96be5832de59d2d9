/*
 * Ties the widgets of the battle screen to the user data, the camera and the two heroes. Start
 * prepares what needs no heroes; Init takes them over and sets IsInit, before which LateUpdate
 * does nothing. From then on each frame moves the camera, and outside a story it also places the
 * heroes' gauges, recharges the gun and asks whether the strike hint is due. Other calls change
 * gold, diamonds, experience, curses and passives and have the matching widget redrawn, and some
 * hand a widget a callback that leads back here.
 */
#include "battle_ui/hud/ui_game_manager.h"

#include "battle_ui/hud/aisha_buttons.h"
#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/icon_rows.h"
#include "battle_ui/hud/passive_bar.h"
#include "battle_ui/hud/ui_aisha_hp.h"
#include "battle_ui/hud/ui_combo_text.h"
#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "battle_ui/hud/ui_stage_wave.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_helpers.h"
#include "battle_ui/run_popups/banners.h"
#include "dungeon/camera/camera_move.h"
#include "foundation/account/account_data.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/common/utility.h"
#include "foundation/profile/quest_data.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/character_move_joy_stick.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace {

constexpr uint32_t kGunGoods = 47;
constexpr float kFillPerCharge = 0.1f;
// A charge is complete when the progress passes 1, so it takes about two seconds.
constexpr float kChargesPerSecond = 0.5f;
constexpr int kGoldBuffBonus = 2;
constexpr float kGoldPortion = 100.0f;
constexpr float kPortionSeconds = 0.25f;
constexpr std::string_view kStrikeHint = "UI_HINT_LET_GO_TO_STRIKE";
constexpr std::string_view kCurseAwakened = "UI_BATTLE_CURSE_AWAKENED";

}  // namespace

void UIGameManager::Start() {
    ShowStartFade();
    UserData::SetAishaInit();
    WireButtons();
    StageWave->SetActive(false);
    m_isGun = UserData::User().dicMakeData.contains(kGunGoods);
    btnGunLock->SetActive(!m_isGun);
    // Kept for the ShowReward calls, which use it unchecked and so must come after Start.
    panelReward = PopupUI::Instance()->GetPanel<UIPanelPopupReward>("UIPanelPopupReward", false);
    ShowGunCount();
    // Shows the charges as tenths, 3 as 0.3, until OnGunReload puts the progress of the next
    // charge in its place.
    gunFillAmount->fillAmount(static_cast<float>(UserData::WindForceCount) * kFillPerCharge);
}

void UIGameManager::Init(Ref<AproPlayer> player, Ref<AishaFSM> brotehr) {
    SetGold(UserData::User().Gold);
    SetDiamond(UserData::User().Diamond);
    m_camera = Camera::Main();
    m_CameraMain = m_camera->GetComponent<CameraMove>();
    // Stored before the updates below, since UIAIshaBuffUpdate sets the speed through m_Apro.
    m_Apro = player;
    m_Aisha = brotehr;
    joyStick->Init(player);
    player->SetInit(brotehr, joyStick, UIPlayerHp, damageHit);
    UICurseUpdate();
    UIAIshaBuffUpdate();
    // LateUpdate uses the camera and both heroes without a check, so this has to follow their
    // assignment.
    IsInit = true;
    // Choices earned on a floor that was left before they could open.
    m_isSkillChoiceDue = UserData::s_dueSkillChoices > 0;
    Show(Exp, true);
    ShowExperience();
}

void UIGameManager::LateUpdate() {
    if (!IsInit) return;
    if (m_isSkillChoiceDue && IsCalm()) ShowSpecialSkill();
    // The camera gets the areas before it moves, so that this frame's move can heed them.
    m_CameraMain->KeepHeroesOutOf(ButtonAreas());
    m_CameraMain->UpdateMove();
    // "Tap to go on" says it only while a tap would: a lesson laid over the line takes the touches first.
    if (btnSkip->object()->activeSelf()) {
        const bool reached = IsSkipReached();
        for (const Ref<SceneObject>& part : m_skipPrompt) part->SetActive(reached);
    }
    const bool inStory = m_Apro->curState() == AproPlayer::PlayerState::Story;
    UIPlayerHp->SetActive(!inStory && m_Apro->object()->activeSelf());
    UIAishaHp->SetActive(!inStory && m_Aisha->_activeSelf());
    // The story cannot be paused: the button says so by its grey.
    btnPause->interactable(!inStory);
    // Her hand's reach is short, and on screen she can look near enough: the button shows it before a tap does.
    btnHand->dimmed(m_Aisha->IsBeyondHandReach());
    if (inStory) return;
    // Taken after the camera's move; earlier points would leave the gauges a frame behind the
    // heroes.
    UIPlayerHp->_position(ScreenPointOf(m_Apro->transform()));
    UIAishaHp->_position(ScreenPointOf(m_Aisha->transform()));
    OnGunReload();
    if (m_strikeHint.Due(*m_Apro, *joyStick, Clock::deltaTime())) {
        BattleSystemMessage::Instance()->ShowMessageAisha(Localized(kStrikeHint));
        joyStick->Nudge();
    }
}

// Tests a single point, the middle of the screen. A hit on a child of the button counts as a hit
// on the button.
bool UIGameManager::IsSkipReached() const {
    const Ref<SceneObject> hit = ui::HitTest(Vector2(kScreenWidth, kScreenHeight) / 2.0f);
    return hit && (hit == btnSkip->object() || hit->transform()->IsChildOf(btnSkip->transform()));
}

Vector3 UIGameManager::ScreenPointOf(Ref<Transform> tr) const {
    return {Vector2(m_CameraMain->getWorldScreenPos(tr)), 0.0f};
}

void UIGameManager::OnGunReload() {
    // fReloadChageTime is the progress of one charge, from 0 to 1, and stands still while
    // IsWindForce is set or the count is at its maximum.
    if (!m_Apro->IsWindForce && UserData::WindForceCount < UserData::GunCountMax()) {
        fReloadChageTime += Clock::deltaTime() * kChargesPerSecond;
        gunFillAmount->fillAmount(fReloadChageTime);
        if (fReloadChageTime > 1.0f) {
            fReloadChageTime = 0.0f;
            // At the maximum the block above no longer runs, so the picture must be left full
            // here. Below it, the next frame starts the picture from 0 again.
            if (++UserData::WindForceCount >= UserData::GunCountMax()) gunFillAmount->fillAmount(1.0f);
        }
    }
    ShowGunCount();
}

void UIGameManager::ShowGunCount() {
    // A locked gun has no charges to count, and a count beside the lock reads as a price.
    textGunCount->text(m_isGun ? fmt::format(strGunCount, UserData::WindForceCount) : "");
}

void UIGameManager::SetGold(int value) {
    gold->text(std::to_string(value));
}

void UIGameManager::SetDiamond(int value) {
    dia->text(std::to_string(value));
}

void UIGameManager::AddGold(int value, bool isQuest) {
    // The buff adds a flat 2 to each call, whatever the value. The quest counts below take the
    // value without it: 10 gold with the buff adds 12 to the account and 10 to the count.
    SetGold(UserData::User().Gold += value + (UserData::IsEquipAishaBuff(eAISHABUFF::GoldUp) ? kGoldBuffBonus : 0));
    if (isQuest) {
        UserData::AddQuestCount(eQuestCount::Gold, value);
    } else {
        QuestData::Gold += value;
    }
}

void UIGameManager::SubtractGold(int value) {
    // Stops at zero and does not tell the caller: 30 less 50 leaves 0. Whether the price can be
    // paid has to be settled before the call.
    SetGold(UserData::User().Gold = std::max(UserData::User().Gold - value, 0));
}

void UIGameManager::AddDiamond(int value) {
    SetDiamond(UserData::User().Diamond += value);
}

void UIGameManager::SubtractDia(int value) {
    SetDiamond(UserData::User().Diamond = std::max(UserData::User().Diamond - value, 0));
}

void UIGameManager::ExpFillAmount(float value) {
    UserData::Exp(value, Bind(m_Apro, &AproPlayer::LevelUp));
    ShowExperience();
}

void UIGameManager::ShowExperience() {
    // The share of what the table asks for at the current level, so it has to be drawn again
    // whenever the experience or the level changes.
    Exp->SetFillAmount(UserData::User().Exp / DataTableHelper::GetLevel(UserData::User().Lv).Exp);
}

void UIGameManager::ShowReward(uint32_t id) {
    // An item that is already equipped is shown again on the panel, but is neither added nor
    // announced.
    if (!UserData::IsEquipItem(id)) {
        UserData::AddEquiptem(id);
        BattleSystemMessage::Instance()->ShowMessageApro(Localized("UI_BATTLE_MESSAGE_APRO_NEW_ITEM"));
    }
    panelReward->SetData(id, true);
}

void UIGameManager::ShowRewardAisha(uint32_t id) {
    if (!UserData::TryGetAishaBuff(id)) {
        BattleSystemMessage::Instance()->ShowMessageAisha(Localized("UI_BATTLE_MESSAGE_AISHA_NEW_ITEM"));
        UserData::AddAishaBuff(id);
    }
    panelReward->SetAishBuff(id);
}

void UIGameManager::ShowReward(uint32_t id, int count) {
    panelReward->SetData(id, count);
    UserData::AddGoodItem(id, count);
}

void UIGameManager::ShowRewardGold(uint32_t id, int count) {
    panelReward->SetData(id, count);
    // Goes through AddGold, so the buff's bonus applies although the panel shows the plain count:
    // 50 on the panel can add 52.
    AddGold(count, false);
}

void UIGameManager::ShowReward(std::string_view path) {
    panelReward->SetData(path);
}

void UIGameManager::AddCurse(float value) {
    // CurseAdd runs only if this value empties the gauge.
    UIAishaHp->AddCurseValue(value, Bind(this, &UIGameManager::CurseAdd));
}

// Adds at most one curse: the whole table is shuffled, and the first curse that the run does not
// have yet is taken. With all of them active the loop ends without a change, and the row is merely
// redrawn.
void UIGameManager::CurseAdd() {
    auto curses = RowsWhere(DataTableHelper::GetListStageCures(), [](auto&) { return true; });
    for (const StageCurseEntity* curse : Utility::ShuffleArray(curses, Utility::RandValue(0, 100))) {
        if (UserData::GetDicCurse(curse->ID)) continue;
        UserData::AddCurseEffect(curse->ID);
        if (!curse->BatMessage.empty()) BattleSystemMessage::Instance()->ShowMessageAisha(Localized(curse->BatMessage));
        // Her cry alone does not say what has changed, and a curse can cost the run: name it and what it does.
        BattleSystemMessage::Instance()->ShowNotice(
            curse->Image, FormatText(Localized(kCurseAwakened), Localized(curse->Name), Localized(curse->Desc)));
        break;
    }
    UICurseUpdate();
}

void UIGameManager::UICurseUpdate() {
    UICurse->SetCurse();
}

void UIGameManager::UIAIshaBuffUpdate() {
    UIAishabuff->SetPassive();
    m_Apro->SetSpeed(AproPlayer::kNormalSpeed);
}

void UIGameManager::ShowCombo() {
    comboText->ShowComboCount(Bind(this, &UIGameManager::ShowBurstAttack));
}

std::vector<Rect> UIGameManager::ButtonAreas() const {
    std::vector<Rect> areas;
    for (const Ref<Component>& button :
         std::initializer_list<Ref<Component>>{btnPause, btnChangeGun, btnHand, btnActiveSkill, btnAishaHeal,
                                               btnAishaActiveSkill, btnEvent, btnDrop, btnWeaponDrop}) {
        // Some of these may not be set. activeInHierarchy also leaves out a button whose parent is
        // hidden.
        if (button && button->object()->activeInHierarchy()) areas.push_back(button->rectTransform()->screenRect());
    }
    return areas;
}

std::vector<Rect> UIGameManager::TextAreas() const {
    std::vector<Rect> areas;
    if (comboText->object()->activeInHierarchy()) areas.push_back(comboText->rectTransform()->screenRect());
    if (const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate()) {
        for (const Ref<BattleSystemMessageSlot>& line : feed->GetComponentsInChildren<BattleSystemMessageSlot>()) {
            areas.push_back(line->rectTransform()->screenRect());
        }
    }
    // An award's name and words while it shows, before it flies to its place.
    if (panelReward && panelReward->object()->activeInHierarchy()) {
        for (const Ref<Text>& text : panelReward->GetComponentsInChildren<Text>()) {
            // A label without text still has a rectangle, which would claim room where nothing is
            // seen.
            if (!text->text().empty()) areas.push_back(text->rectTransform()->screenRect());
        }
    }
    return areas;
}

int UIGameManager::LessonShowsCombo(bool shows) {
    // The veil leaves the counter's object active, so the count returned below is still that of
    // the running combo, or 0 if there is none.
    comboText->Veil(shows);
    return comboText->count();
}

void UIGameManager::ShowBurstAttack() {
    m_Apro->SetBurstSkill(true);
    // Each burst readied within one combo adds a level; UIComboText::EndCombo sets it back to 0.
    ++m_Apro->burstSkillLv;
}

void UIGameManager::UpdateBuff(const ItemPassiveEntity& param) {
    UIBottomBuff->AddBuff(param);
}

bool UIGameManager::UsePassiveSkill(eItemPassive type) {
    // Asked before the clock is started, because starting it takes the passive's IsReady away.
    if (!UserData::TryItemSkillPassiveCoolTime(type)) return false;
    UsePassiveSkill(static_cast<uint32_t>(type));
    return true;
}

void UIGameManager::UsePassiveSkill(uint32_t id) {
    UIBottomBuff->CoolTimeCheck(id);
}

// The shield's slot calls this after each point it gives back, which starts the refill of the next
// one until the shield is full.
void UIGameManager::UpdateShield() {
    UsePassiveSkill(eItemPassive::SHIELD_RETIME);
}

// The callback is taken by value, since the caller's own may be gone by the time the wait is over.
Routine UIGameManager::IDelayCorutine(float delayTime, Callback<> callback) {
    co_await YieldInstructionCache::WaitForSeconds(delayTime);
    Utility::SafeInvoke(callback);
}

Routine UIGameManager::IDelayAniCorutine(float delayTime, Callback<> callback) {
    co_await YieldInstructionCache::WaitForSeconds(delayTime);
    m_Apro->StoryEventAni(AproPlayer::StoryAniType::End);
    // Waits the same time once more, so the callback comes after twice delayTime: 1.5 gives 3
    // seconds, with the animation's end called for halfway.
    co_await IDelayCorutine(delayTime, callback);
}

// Pays the gold out in portions of up to 100, and the enchant's bonus is added to each portion,
// not once to the sum: 250 with a bonus of 5 gives 105, 105 and 55, together 265. AddGold may add
// its own bonus to each portion, which the floating number does not show. A value of zero or less
// pays nothing and calls back at once.
Routine UIGameManager::IDelayCorutineGold(float value, Callback<> callback) {
    const int bonus = UserData::GetEnchant(eStatUp::GoldUp);
    for (; value > 0.0f; value -= kGoldPortion) {
        const int portion = bonus + static_cast<int>(std::min(value, kGoldPortion));
        PlayUiSound("Coin");
        AddGold(portion, false);
        Fx_Pool::Instance()->ActiveDamageTextMesh(m_Apro->_position(), fmt::format("+{0}", portion));
        // The wait follows the last portion too, so three portions take 0.75 seconds before the
        // callback.
        co_await YieldInstructionCache::WaitForSeconds(kPortionSeconds);
    }
    Utility::SafeInvoke(callback);
}
