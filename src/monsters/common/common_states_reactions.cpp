/*
 * Covers death and the spells in which a monster can't act. Death works in two steps: entering
 * counts the kill, grants experience and draws the loot, and the later payout drops it and retires
 * the monster. The other states halt or freeze the body, wait, and undo their animator changes in
 * `Leave`, so being cut short leaves nothing behind.
 */
#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/drops/item_pool_manager.h"
#include "monsters/common/common_states.h"

using namespace monsters;

namespace {

constexpr float kExperience = 20.0f;
constexpr int kItemWeight = 15;
constexpr int kCoinWeight = 80;
constexpr float kBlastHeight = 0.5f;
constexpr float kGroggySeconds = 2.0f;
constexpr Vector3 kStarsOffset{0.0f, 3.0f, 0.0f};
constexpr AnimationId kGroggy = "Groggy";
constexpr float kFrozenSeconds = 3.2f;
constexpr float kRecoverySeconds = 2.0f;

ItemType DrawItem() {
    return Utility::Probability({5, 95}) == 0 ? ItemType::Item_Weapon : ItemType::Item_Item;
}

}  // namespace

void Common_DIE::Enter() {
    DeathState::Enter();
    CountKill();
    UIGameManager::Instance()->ExpFillAmount(kExperience);
    UserData::SkillExp(kExperience, Bind(InGameManager::Instance()->m_Player, &AproPlayer::SkillUp));
    const int luck = UserData::TryGetValueAishaBuff(eAISHABUFF::SaleItem).value_or(0);
    // Drawn now and kept for `PayOut`: 0 means an item, 1 a coin. Without the buff an item has 15
    // parts in 95, about 16%; a luck of 5 makes it 20 in 100.
    m_itemValue = Utility::Probability({kItemWeight + luck, kCoinWeight});
}

void Common_DIE::PayOut() {
    const Vector3 position = m_Owner._position();
    if (UserData::IsCurse(CurseType::MonExplo) || m_Owner.eMonType == MonsterType::DemonBomb) {
        Show(Effect::Fx_AimExplos, position + math::kUp * kBlastHeight);
    } else {
        Show(Effect::Fx_Death, position);
    }
    // The second draw is made only when the first didn't give a coin, so a weapon takes 5% of the
    // item share, under 1% of deaths without luck.
    ItemPoolManager::Instance()->GetActiveItem(m_itemValue == 1 ? ItemType::Item_Coin : DrawItem(),
                                               position + math::kUp);
    if (const int healing = UserData::GetItemSkillPassive(eItemPassive::PHOENIX); healing > 0) {
        m_Owner.Apro->AddHP(static_cast<float>(healing), false);
    }
    // The listener is told while the monster is still active; switching it off comes last.
    m_Owner.eventDieCallback(&m_Owner);
    m_Owner.SetActive(false);
}

void Commons_STURN::Enter() {
    KnockedDownState::Enter();
    animator().applyRootMotion(true);
}

void Commons_STURN::Leave() {
    // Undone in the reverse order of `Enter`, so root motion is already off when the base state
    // cleans up.
    animator().applyRootMotion(false);
    KnockedDownState::Leave();
}

void Common_KNOCKBACK::Enter() {
    m_Owner.Flinch();
    m_Owner.Halt();
}

void Common_GROGGY::Enter() {
    m_Owner.Halt();
    animator().SetBool(AniParam::bGroggy, true);
    animator().SetTrigger(kGroggy);
    m_stars = Show(Effect::Fx_Stun, m_Owner._position() + kStarsOffset);
}

void Common_GROGGY::Play() {
    if (m_stars) m_stars->transform()->position(m_Owner._position() + kStarsOffset);
    if (!After(kGroggySeconds)) return;
    // Takes two steps: once the time is up the flag is cleared, and a later frame, with the
    // animator back in idle, leaves the state. Going at once would cut off the rising clip.
    if (animator().currentState().Is(AniParam::Ani_Idle)) return Go(State::IDLE);
    animator().SetBool(AniParam::bGroggy, false);
}

void Common_GROGGY::Leave() {
    // Emptying the field while taking its value means the stars go back to the pool once, and a
    // repeated call finds nothing to return.
    if (const Ref<SceneObject> stars = std::exchange(m_stars, nullptr)) {
        Fx_Pool::Instance()->AddEffect(Effect::Fx_Stun, stars);
        stars->SetActive(false);
    }
    animator().SetBool(AniParam::bGroggy, false);
    animator().ResetTrigger(kGroggy);
}

void Common_FREEZING::Enter() {
    // Must be read before the speed is zeroed, or `Leave` would restore 0 and the monster would
    // stay a statue.
    m_PrevSpeed = animator().speed();
    animator().speed(0.0f);
    agent().isStopped(true);
    m_Owner.StopSliding();
    m_Owner.DropAction();
    Show(Effect::Fx_freezing, m_Owner._position());
}

void Common_FREEZING::Play() {
    IdleAfter(kFrozenSeconds);
}

void Common_FREEZING::Leave() {
    agent().isStopped(false);
    animator().speed(m_PrevSpeed);
}

void Common_RECOVERY::Play() {
    // Makes no transition itself; what follows the two seconds is left to `Refresh`.
    if (After(kRecoverySeconds)) m_Owner.Refresh();
}
