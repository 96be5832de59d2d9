/*
 * Handles the fighter's debuffs, healing, stamina and level-up effects, and passes changes on to
 * the HP bar. Poison and bleeding share one path: after a failed resistance roll, Afflict sets the
 * counter and the first deadline, and OnPoison or OnBleeding calls Tick once that deadline has
 * passed. The counters live in UserData, the deadlines in the fighter.
 */
#include "battle_ui/hud/ui_player_hp.h"
#include "foundation/common/utility.h"
#include "foundation/profile/quest_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_support.h"
#include "platform/particles/particle_system.h"
#include "platform/services/services.h"

using namespace apro;

namespace {

// With kPoison, a fighter struck at second 100 has ticks due after 105, 113 and 121 if polled
// steadily. Each takes a tenth of the maximum, so 60 of 200 HP in all before curses.
struct Debuff {
    float firstTickSeconds;
    float tickSeconds;
    float shareOfMaxHp;  // a tick
    Color color;
};
constexpr Debuff kPoison{5.0f, 8.0f, 0.1f, {0.0f, 1.0f, 0.0f}};
constexpr Debuff kBleeding{2.0f, 5.0f, 0.12f, {1.0f, 0.0f, 0.0f}};
constexpr int kDebuffTicks = 3;
constexpr float kHealBonusPerPoint = 0.1f;

bool Resists(int resistance) {
    // A resistance of 30 holds on rolls up to and including 30.
    return resistance >= Utility::RandValue(0, 100);
}

}  // namespace

void AproPlayer::RefreshBar(void (UIPlayerHP::*part)()) const {
    if (m_HpBar) (*m_HpBar.*part)();
}

void AproPlayer::SetDebuffPoison() {
    if ((m_Aisha && m_Aisha->IsAishaPoisonRecovery()) || Resists(UserData::PoisonReg())) {
        return Fx_Play(BuffFx_Effect::DebuffDefence);
    }
    Afflict(UserData::User().Poison, m_fPoisionTime, kPoison.firstTickSeconds, kPoison.color);
}

void AproPlayer::SetDebuffBleeding() {
    if (Resists(UserData::BleedingReg())) return Fx_Play(BuffFx_Effect::DebuffDefence);
    Afflict(UserData::User().Bleeding, m_fBleedingTime, kBleeding.firstTickSeconds, kBleeding.color);
}

void AproPlayer::Afflict(int& ticks, float& nextTick, float firstTickSeconds, const Color& color) {
    Sound(strSoundHit);
    Flash(color);
    nextTick = Clock::time() + firstTickSeconds;
    // A new dose restarts the count at three and does not add to what is left.
    ticks = kDebuffTicks;
    RefreshBar(&UIPlayerHP::UpdateDebuff);
}

void AproPlayer::OnPoison() {
    if (UserData::User().Poison <= 0 || Clock::time() <= m_fPoisionTime) return;
    effectPoison->Play();
    m_fPoisionTime = Clock::time() + kPoison.tickSeconds;
    Tick(UserData::User().Poison, kPoison.shareOfMaxHp, kPoison.color);
}

void AproPlayer::OnBleeding() {
    if (UserData::User().Bleeding <= 0 || Clock::time() <= m_fBleedingTime) return;
    m_fBleedingTime = Clock::time() + kBleeding.tickSeconds;
    Tick(UserData::User().Bleeding, kBleeding.shareOfMaxHp, kBleeding.color);
    Show(Effect::Fx_Bleeding, _position());
}

void AproPlayer::Tick(int& ticks, float shareOfMaxHp, const Color& color) {
    Sound(strSoundDebuff);
    Flash(color);
    if (--ticks == 0) RefreshBar(&UIPlayerHP::UpdateDebuff);
    // Passed on without Defence(), so protection does not lessen a tick, though curses still apply
    // and the tick can kill.
    SubtractHP(UserData::MaxHp() * shareOfMaxHp);
}

void AproPlayer::RecoveryDebuff() {
    if (UserData::User().Poison <= 0) return;
    UserData::User().Poison = 0;
    Fx_Play(BuffFx_Effect::DebuffDefence);
    RefreshBar(&UIPlayerHP::UpdateDebuff);
}

void AproPlayer::AddHP(float value, bool isTown) {
    if (!isTown && UserData::IsCurse(CurseType::LifeDown)) return;
    const auto bonus = static_cast<float>(UserData::TryGetValueAishaBuff(eAISHABUFF::PotionDefUp).value_or(0));
    // A heal of 50 with a buff value of 3 gives 50 + 50 * 3 * 0.1 = 65; without the buff it stays
    // 50.
    Heal(value + value * bonus * kHealBonusPerPoint);
}

// Goes round both the LifeDown curse and the potion bonus that AddHP applies.
void AproPlayer::HealAisha(float value) {
    Heal(value);
}

void AproPlayer::Heal(float value) {
    // A monster may yet fall, or a spell land, after he has.
    if (m_curState == PlayerState::DIE) return;
    UserData::HP(UserData::HP() + value);
    RefreshBar(&UIPlayerHP::UpdateHp);
    Fx_Play(BuffFx_Effect::Heal);
}

void AproPlayer::UseStamina(float value) {
    UserData::SubtractStamina(value);
    RefreshBar(&UIPlayerHP::UpdateStamina);
}

void AproPlayer::AddStamina() {
    UserData::AddStamina(1.0f);
    RefreshBar(&UIPlayerHP::UpdateStamina);
    Fx_Play(BuffFx_Effect::ADD_STAMINA);
}

void AproPlayer::LevelUp() {
    services::analytics().LogEvent(Analytics::kLevelUp);
    Sound("LevelUp");
    // The refill must not give HP back to a fighter who is in DIE.
    if (m_curState != PlayerState::DIE) UserData::HP(UserData::MaxHp());
    RefreshBar(&UIPlayerHP::UpdateHp);
    Show(Effect::ToonLevelUp, Above(2.0f));
    QuestData::SetLevelUp();
}

void AproPlayer::SkillUp() {
    Sound("LevelUp");
    Show(Effect::ToonJobSkill, Above(2.0f));
}
