/*
 * Drives the king's scripted part: Update acts on eState, throwing rocks at intervals or running
 * to his exit. A throw is spread over three calls: ThrowAttack readies the rock and starts the
 * clip, OnAniThrow lifts the rock to his hand, and OnAniThrowFire turns him to the fighter and
 * lets it go. A smash is prepared by one of the two attack commands, whose choice OnAniSmash reads
 * from IsDamage.
 */
#include "monsters/boss/boss_event_ani_zombi_king.h"

#include "monsters/base/monster_support.h"
#include "monsters/boss/throw_rock.h"
#include "monsters/monster_manager.h"
#include "platform/physics/physics.h"

using namespace monsters;

namespace {

constexpr float kRunSpeed = 6.5f;
constexpr float kRunGait = 3.0f;
constexpr float kGoneWithin = 1.0f;
constexpr float kRockDistance = 2.0f;
constexpr float kSmashScale = 2.0f;
constexpr float kSmashRadius = 1.0f;
constexpr float kSmashDamage = 20.0f;

}  // namespace

void BossEventAniZombiKing::Describe(Schema<BossEventAniZombiKing>& schema) {
    using King = BossEventAniZombiKing;
    schema.Required("m_ani", &King::m_ani);
    schema.Required("m_navi", &King::m_navi);
    schema.Required("target", &King::target);
    schema.Required("throwRockPos", &King::throwRockPos);
    schema.Required("m_ThrowRock", &King::m_ThrowRock);
    schema.Optional("m_RunWay", &King::m_RunWay);
    schema.Optional("eState", &King::eState);
    schema.Optional("fdelayTime", &King::fdelayTime);
    schema.Command("SetState", &King::SetState);
    schema.Command("PlayMove", &King::PlayMove);
    schema.Command("Hide", &King::Hide);
    schema.Command("AniPlayRoar", &King::AniPlayRoar);
    schema.Command("AniPlayAttack", &King::AniPlayAttack);
    schema.Command("AniPlayAttackDamage", &King::AniPlayAttackDamage);
    schema.Command("OnAniRoar", &King::OnAniRoar);
    schema.Command("OnAniSmash", &King::OnAniSmash);
    schema.Command("OnAniThrow", &King::OnAniThrow);
    schema.Command("OnAniThrowFire", &King::OnAniThrowFire);
    schema.Command("OnAniStompStart", &King::OnAniStompStart);
    schema.Command("OnAniStompEnd", &King::OnAniStompEnd);
}

void BossEventAniZombiKing::Start() {
    MonsterManager::Instance()->SetBossZombiKing(this);
}

void BossEventAniZombiKing::Update() {
    if (eState == EBossKingSTATE::THROWATTACK) ThrowAttack();
    if (eState == EBossKingSTATE::MOVE) PlayMove();
}

void BossEventAniZombiKing::ThrowAttack() {
    // The time starts at zero, so the first throw comes without a wait and later ones at least
    // fdelayTime apart, 4 seconds by default.
    if (Clock::time() <= fcurDelayTime) return;
    // A rock that is still active stays where it is and is used again.
    if (!m_ThrowRock->_activeInHierarchy()) m_ThrowRock->SetRock(RandAttackAround());
    LookAT(m_ThrowRock->transform());
    fcurDelayTime = Clock::time() + fdelayTime;
    m_ani->SetTrigger(AniParam::ThrowRock);
}

// One call is enough, since the state it sets makes Update repeat it each frame until he arrives.
// m_RunWay must have been set by then, by the scene or through SetRunAway.
void BossEventAniZombiKing::PlayMove() {
    eState = EBossKingSTATE::MOVE;
    m_navi->SetDestination(m_RunWay->position());
    m_navi->speed(kRunSpeed);
    m_ani->SetBool(AniParam::bMove, true);
    m_ani->SetFloat(AniParam::fSpeed, kRunGait);
    if (m_navi->remainingDistance() < kGoneWithin) Hide();
}

void BossEventAniZombiKing::Hide() {
    // Cleared so that he does not run on if he is made active again.
    eState = EBossKingSTATE::NONE;
    // The rock is switched off by itself, as it need not hang from his hand at this moment.
    m_ThrowRock->SetActive(false);
    m_ani->SetBool(AniParam::bMove, false);
    SetActive(false);
}

void BossEventAniZombiKing::AniPlayRoar() {
    m_ani->SetTrigger(AniParam::Roar);
}

void BossEventAniZombiKing::AniPlayAttack() {
    // Takes back the choice of an earlier damaging smash.
    IsDamage = false;
    m_ani->SetTrigger(AniParam::Attack);
}

void BossEventAniZombiKing::AniPlayAttackDamage() {
    AniPlayAttack();
    // Must follow the call above, which clears the flag.
    IsDamage = true;
}

void BossEventAniZombiKing::LookAT(Ref<Transform> tr) {
    // The height difference is dropped, so he turns without tilting.
    if (tr) transform()->LookAt(_position() + math::Flat(tr->position() - _position()));
}

Vector3 BossEventAniZombiKing::RandAttackAround() const {
    return PointAround(_position(), kRockDistance);
}

void BossEventAniZombiKing::HitBox(Ref<Transform> pos, float HitRadius, float damage) {
    // Every collider is looked at, so that the companion cannot shield the fighter by being found first.
    for (const Ref<Collider>& collider :
         physics::OverlapSphere(pos->position(), HitRadius, LayerMask::Of({"Player"}))) {
        if (!collider->CompareTag(CommonDefine::TagApro)) continue;
        // Returns at the first collider of the fighter, so one smash hurts him once even if
        // several of his colliders are in reach.
        return InGameManager::Instance()->m_Player->OnHitKnockDown(transform(), damage);
    }
}

void BossEventAniZombiKing::OnAniRoar() {
    Shake(1.0f, 0.5f);
}

void BossEventAniZombiKing::OnAniSmash() {
    ShowSmash(target->position(), kSmashScale);
    if (IsDamage) return HitBox(target, kSmashRadius, kSmashDamage);
    // The harmless smash makes the fighter fall wherever he stands, without a test of distance.
    InGameManager::Instance()->m_Player->StoryEventAni(AproPlayer::StoryAniType::KnockDown);
}

void BossEventAniZombiKing::OnAniThrow() {
    Shake(0.1f, 0.1f);
    // The parent comes first, so that the local zero point is the hand and the rock follows the
    // arm while it rises.
    m_ThrowRock->SetParent(throwRockPos);
    tween::LocalMove(m_ThrowRock->transform(), math::kZero, kRockLiftSeconds);
}

void BossEventAniZombiKing::OnAniThrowFire() {
    Shake(0.1f, 0.1f);
    LookAT(InGameManager::Instance()->m_Player->transform());
    m_ThrowRock->Fire();
}
