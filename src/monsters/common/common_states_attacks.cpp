/*
 * Runs the states in which a monster strikes: the ordinary attack, the skill, the leap, the
 * counter and the roar. An attack draws a row from a table, walks closer if the target is beyond
 * the row's marker, winds up, strikes once and recovers, reusing one timer for each phase. Skill
 * and leap depend on clip events, which set `IsSkill` to permit movement and may end the state.
 * Since a state can be interrupted at any point, the `Leave` methods undo what entering or playing
 * changed.
 */
#include "heroes/effects/fx_shadow_holl.h"
#include "monsters/common/common_states.h"

using namespace monsters;
using enum MonsterType;

namespace {

struct Marker {
    Aim shape = Aim::Max;  // none
    Vector3 size;

    /// How far ahead of the monster's centre the marker reaches, which is what its blow reaches; none for no marker.
    std::optional<float> Reach() const {
        if (shape == Aim::Max) return {};
        // A half circle keeps its radius in x, while lines and circles keep their forward length
        // in y. Circle(2.5, 3.5) therefore reaches 3.5, not 2.5.
        return shape == Aim::AimHalfCircleCustom ? size.x : size.y;
    }
};

constexpr Marker Line(float width, float length) {
    return {Aim::AimLineCustom, {width, length, length}};
}
/// Its radius across the monster, and along its forward.
constexpr Marker Circle(float across, float along) {
    return {Aim::AimCircleCustom, {across, along, along}};
}
constexpr Marker Circle(float radius) {
    return Circle(radius, radius);
}
constexpr Marker HalfCircle(float radius) {
    return {Aim::AimHalfCircleCustom, Vector3(radius)};
}

}  // namespace

namespace monsters {

/// The attacks of a type stand together, in the order of their variants.
struct CommonAttack {
    MonsterType type;
    int variants;  // how many share this row
    Marker marker;
    float windUp;
    std::optional<float> step;  // none keeps the last attack's
};

}  // namespace monsters

namespace {

using Attack = CommonAttack;

// Row order is significant, since a variant's number is its place after each row is repeated
// `variants` times. For DemonGrunt, 0 and 1 are the short line, 2 the long line and 3 the circle.
// That number also goes to `WindUp` and `Strike`, and `kFireWallVariant` relies on SkeltonMagic's
// markerless row coming third, so reordering rows pairs blows with the wrong markers.
constexpr Attack kAttacks[] = {
    {Zombie, 3, Line(1.0f, 2.0f), 0.5f, 1.0f},
    {ZombieCommoner, 3, Line(1.0f, 2.2f), 0.3f, 1.0f},
    {ZombieMurderer, 1, Line(1.25f, 2.0f), 0.5f, 1.0f},
    {ZombieFatty, 1, {}, 1.0f, {}},
    {ZombieFatty, 2, Line(2.0f, 5.0f), 0.8f, 3.5f},
    {GhoulDefault, 1, Circle(1.25f), 1.0f, {}},
    {GhoulDefault, 2, Line(1.0f, 4.0f), 1.0f, 2.0f},
    {GhoulScavenge, 3, Line(1.0f, 2.2f), 0.8f, 1.0f},
    {GhoulGroteseque, 3, Circle(2.5f, 3.5f), 1.0f, {}},
    {SkeltonSward, 2, Line(1.3f, 3.5f), 1.0f, 1.0f},
    {SkeltonSward, 1, Line(1.3f, 6.5f), 1.0f, 1.0f},
    {SkeltonArcher, 1, Line(1.25f, 25.0f), 1.0f, {}},
    {SkeltonMagic, 2, Line(1.25f, 25.0f), 1.0f, {}},
    {SkeltonMagic, 1, {}, 1.0f, {}},
    {SkeltonGrunt, 2, HalfCircle(2.0f), 1.0f, {}},
    {SkeltonGrunt, 1, Line(1.8f, 6.0f), 1.0f, 3.0f},
    {DemonImp, 2, HalfCircle(1.0f), 1.0f, {}},
    {DemonImp, 1, Circle(1.25f), 1.0f, {}},
    {DemonBomb, 1, Line(1.25f, 2.5f), 1.0f, 1.5f},
    {DemonBomb, 2, Line(1.25f, 2.5f), 1.0f, {}},
    {DemonGrunt, 2, Line(1.5f, 2.5f), 0.5f, 1.0f},
    {DemonGrunt, 1, Line(1.5f, 3.5f), 1.0f, 2.0f},
    {DemonGrunt, 1, Circle(2.0f), 1.0f, {}},
    {DemonFatty, 1, Line(2.5f, 3.5f), 0.5f, 1.0f},
    {DemonFatty, 1, HalfCircle(2.0f), 0.5f, 2.0f},
    {DemonFatty, 1, Line(2.0f, 6.0f), 0.0f, 4.0f},
    {DemonFatty, 1, HalfCircle(3.0f), 1.0f, {}},
};

constexpr float kDefaultWindUp = 1.0f;
constexpr float kRecoverySeconds = 1.0f;
constexpr float kBruteRecoverySeconds = 2.0f;
constexpr float kFireWallVariant = 2.0f;
constexpr float kAimHeldSeconds = 0.3f;
constexpr float kAimDegreesPerSecond = 240.0f;

constexpr float kChaseSeconds = 3.0f;
constexpr float kCaughtUpDistance = 2.0f;
constexpr float kPounceWindUp = 0.25f;
constexpr Marker kPounceMarker = Circle(1.5f, 3.5f);

constexpr Marker kFlurryMarker = HalfCircle(1.5f);
constexpr float kChargeSpeed = 9.0f;
constexpr float kSecondsBetweenChargeHits = 0.5f;
constexpr float kSkillStartSeconds = 0.1f;  // by when the animator has left its idle
constexpr float kWhirlSeconds = 3.0f;

constexpr AnimationId kSlam = "Slam";
constexpr float kLeapDistance = 3.5f;
constexpr float kLeapImpactDistance = 5.5f;

constexpr float kCounterSeconds = 0.35f;
constexpr float kRoarSeconds = 3.0f;

// Shared by the exits of SKILL and SLAM. It restores everything either may have altered, whether
// or not this monster's type altered it, so an interrupted charge doesn't leave the collider off.
void EndSkillMove(CommonFSM& monster) {
    monster.boxCollider->enabled(true);
    monster.IsSkill = false;
    monster.Avoid(true);
    monster.Halt();
    monster.DropAction();
}

}  // namespace

void Common_ATTACK::Enter() {
    m_Owner.Halt();
    m_Owner.LookAT(m_Owner.getAgroTarget());
    m_IsAttack = false;
    AttackDelayTime = kDefaultWindUp;
    // GhoulFestering has no table row. It runs the fighter down first, and `Chase` starts the
    // wind-up once it has caught up.
    if (m_Owner.eMonType == GhoulFestering) {
        AttackDelayTime = kChaseSeconds;
        agent().SetDestination(m_Owner._trApro->position());
        return;
    }
    ChooseAttack();
    IsClosingIn = !IsInReach();
    if (IsClosingIn) {
        // Replaces the wind-up time set by `ChooseAttack` with the limit for walking up; `CloseIn`
        // puts the wind-up time back.
        AttackDelayTime = kChaseSeconds;
        return;
    }
    StartWindUp();
}

bool Common_ATTACK::IsInReach() const {
    const std::optional<float> reach = m_attack ? m_attack->marker.Reach() : std::nullopt;
    // Shooters aim from afar; a blow that shows no marker reaches as far as the monster chose to strike from.
    if (!reach || m_Owner.eMonType == SkeltonArcher || m_Owner.eMonType == SkeltonMagic) return true;
    // Height is dropped from both points, so a target on a step or in the air isn't judged farther
    // away than it is along the ground.
    return glm::distance(math::Flat(m_Owner.getAgroTarget()), math::Flat(m_Owner._position())) <= *reach;
}

void Common_ATTACK::CloseIn() {
    // Gives up after three seconds, so a target that keeps retreating can't hold the monster in
    // this state.
    if (After(AttackDelayTime)) return Go(State::IDLE);
    m_Owner.WalkTo(m_Owner.getAgroTarget(), agent().speed(), CommonFSM::kRunGait);
    m_Owner.ShowWalk(true);
    if (!IsInReach()) return;
    m_Owner.Halt();
    m_Owner.LookAT(m_Owner.getAgroTarget());
    IsClosingIn = false;
    // `m_attack` can't be null here: closing in begins only when the chosen row has a marker to
    // measure. The timer must restart too, or the seconds spent walking would count towards the
    // wind-up and the blow could fall without warning.
    AttackDelayTime = m_attack->windUp;
    RestartTimer();
    StartWindUp();
}

void Common_ATTACK::StartWindUp() {
    if (m_attack) {
        const Marker& marker = m_attack->marker;
        const MonsterType type = m_Owner.eMonType;
        if (marker.shape != Aim::Max) {
            m_Owner.ShowAim(marker.shape, marker.size, type == GhoulGroteseque ? m_Owner.trFirePos : nullptr);
        }
        if (type == SkeltonMagic && m_AniAttackType == kFireWallVariant) {
            // The fire wall's row has no marker, so its circle is drawn here. The stored position
            // is where `OnAniEventCircleHit` later raises the wall, which keeps warning and blow
            // in the same place.
            m_Owner.vPrevAimPos = m_Owner._trApro->position();
            ShowAimCircle(m_Owner.vPrevAimPos);
        } else if (type == SkeltonMagic) {
            Show(Effect::Fx_AuraMagic, m_Owner._position());
        }
    }
    m_Owner.WindUp(m_AniAttackType);
}

void Common_ATTACK::ChooseAttack() {
    const MonsterType type = m_Owner.eMonType;
    std::vector<const Attack*> variants;
    for (const Attack& row : kAttacks) {
        // Repeating a row's pointer weights the draw: ZombieFatty gets one entry for its
        // markerless blow and two for its long line. The pointers refer to the static table, so
        // `m_attack` stays valid after this vector is gone.
        if (row.type == type) variants.insert(variants.end(), row.variants, &row);
    }
    m_attack = nullptr;
    // A type without rows keeps `m_attack` null and the default wind-up of one second, and
    // `IsInReach` then lets it strike from where it stands.
    if (variants.empty()) return;
    m_AniAttackType = DrawVariant(static_cast<int>(variants.size()));
    m_attack = variants[static_cast<size_t>(m_AniAttackType)];
    AttackDelayTime = m_attack->windUp;
    m_Owner.fAtkMove = m_attack->step.value_or(m_Owner.fAtkMove);
}

void Common_ATTACK::Play() {
    if (m_Owner.eMonType == GhoulFestering && !IsTracking) return After(AttackDelayTime) ? Go(State::IDLE) : Chase();
    if (IsClosingIn) return CloseIn();
    if (!After(AttackDelayTime)) {
        // It follows its mark through the wind-up, or a fighter whom another blow has thrown aside would stand clear
        // of a strike aimed where he was; in its last moments the aim holds, so that a late step aside still evades.
        if (!m_IsAttack && !After(AttackDelayTime - kAimHeldSeconds)) {
            m_Owner.TurnTo(m_Owner.getAgroTarget(), kAimDegreesPerSecond);
        }
        return;
    }
    // The delay runs out twice in each attack: the first time strikes and starts the recovery, the
    // second ends the state. A Zombie spends 0.5 s and then 1.0 s.
    if (m_IsAttack) return Go(State::IDLE);
    m_Owner.Strike(m_AniAttackType);
    m_IsAttack = true;
    AttackDelayTime = m_Owner.eMonType == DemonFatty ? kBruteRecoverySeconds : kRecoverySeconds;
    RestartTimer();
}

void Common_ATTACK::Chase() {
    // At the pace of its last walk.
    m_Owner.WalkTo(m_Owner._trApro->position(), agent().speed(), CommonFSM::kRunGait);
    m_Owner.ShowWalk(true);
    m_Owner.FaceApro();
    if (!m_Owner.HasArrived(kCaughtUpDistance)) return;
    m_Owner.Halt();
    m_Owner.WindUp(m_AniAttackType);
    m_Owner.ShowAim(kPounceMarker.shape, kPounceMarker.size, m_Owner.trFirePos);
    // From the next frame `Play` skips the chase and treats the pounce like any other wind-up,
    // here a quarter of a second long.
    IsTracking = true;
    AttackDelayTime = kPounceWindUp;
    RestartTimer();
}

void Common_ATTACK::Leave() {
    // These flags outlive the attack, so they are cleared here, where interrupted attacks pass
    // too. Left set, `IsTracking` would make the next attack skip its chase.
    IsTracking = false;
    IsClosingIn = false;
    m_Owner.EndAttack();
    m_Owner.HideCharges();
}

void Common_SKILL::Enter() {
    m_Owner.Halt();
    m_Owner.FaceApro();
    animator().SetBool(AniParam::bSkill, true);
    animator().SetTrigger(AniParam::Skill);
    if (m_Owner.eMonType == ZombieMurderer) {
        m_Owner.ShowAim(kFlurryMarker.shape, kFlurryMarker.size);
    } else if (m_Owner.eMonType == ZombieFatty) {
        agent().speed(kChargeSpeed);
        // The goal is fixed once, where the fighter stands now, so the charge runs past him if he
        // steps aside. The body doesn't set off until the clip raises `IsSkill`.
        agent().SetDestination(m_Owner._trApro->position());
        m_Owner.boxCollider->enabled(false);
        ShowAimCircle(m_Owner._trApro->position() + math::kUp * 0.025f);
    } else if (m_Owner.eMonType == SkeltonGrunt) {
        Show(Effect::AimCircleBoss, m_Owner._position() + math::kUp * 0.1f);
        Show(Effect::Fx_Swirl_Long, m_Owner._position() + math::kUp * 1.25f);
    }
}

void Common_SKILL::Play() {
    if (m_Owner.eMonType == ZombieFatty) return m_Owner.HasArrived() ? Finish() : Charge();
    // SkeltonGrunt keeps facing the fighter for three seconds, and only then is the skill flag
    // lowered so that the clip can wind down.
    if (m_Owner.eMonType == SkeltonGrunt && !After(kWhirlSeconds)) return m_Owner.FaceApro();
    Finish();
    // At the start the animator may still be in its idle clip; without the short delay the skill
    // would end before it began.
    if (After(kSkillStartSeconds) && animator().currentState().Is(AniParam::Ani_Idle)) Go(State::IDLE);
}

void Common_SKILL::Charge() {
    if (!m_Owner.IsSkill) return;
    agent().isStopped(false);
    if (m_Owner.DistanceApro() >= kShortReach || Clock::time() <= fdelayTime) return;
    m_Owner.Apro->OnSkillHit(m_Owner.AttackDamage());
    // Spaces the hits half a second apart. Without it a charge in contact would hurt the fighter
    // on each frame.
    fdelayTime = Clock::time() + kSecondsBetweenChargeHits;
}

void Common_SKILL::Finish() {
    agent().speed(0.0f);
    animator().SetBool(AniParam::bSkill, false);
}

void Common_SKILL::Leave() {
    EndSkillMove(m_Owner);
    // A trigger the animator hasn't used yet would otherwise start the clip later, in some other
    // state.
    animator().ResetTrigger(AniParam::Skill);
    animator().SetBool(AniParam::bSkill, false);
}

void Common_SLAM::Enter() {
    const float variant = DrawVariant(2);
    animator().SetFloat(AniParam::Attacks, variant);
    animator().SetTrigger(kSlam);
    m_Owner.Halt();
    m_Owner.FaceApro();
    if (m_Owner.eMonType != SkeltonGrunt) return;
    m_Owner.AimLeap(m_Owner.Ahead(kLeapDistance));
    // Variant 0 marks the ground 5.5 ahead, two units beyond the 3.5 at which the leap is aimed;
    // the other variant marks the monster's own place.
    ShowAimCircle(m_Owner.Ahead(variant == 0.0f ? kLeapImpactDistance : 0.0f));
}

void Common_SLAM::Play() {
    // Evaluated each frame, so the body moves only between the clip's take-off and landing events,
    // and stops early if it reaches its goal.
    agent().isStopped(!m_Owner.IsSkill || m_Owner.HasArrived());
}

void Common_SLAM::Leave() {
    EndSkillMove(m_Owner);
    animator().ResetTrigger(kSlam);
}

void Common_COUNTER::Enter() {
    m_Owner.FaceApro();
    m_Owner.ShowWalk(false);
    animator().Play(AniParam::GuardCrash);
}

void Common_COUNTER::Play() {
    if (After(kCounterSeconds)) Go(m_Owner.eMonType == SkeltonArcher ? State::RUNAWAY : State::ATTACK);
}

void Common_ROAR::Enter() {
    m_Owner.ShowWalk(false);
    animator().SetTrigger(AniParam::Roar);
    m_Owner.LookAT(m_Owner._TrBrother);
    if (const Ref<FxShadowHoll> hole = Fx_Pool::Instance()->fxShadowhole) {
        hole->_position(m_Owner._position() + math::kUp);
        hole->TargetObj = m_Owner._TrBrother;
        hole->TargetPosition = m_Owner._TrBrother->position();
        hole->Activate();
        hole->SetActive(true);
    }
    // Healing happens once, on entering, and doesn't depend on the shadow effect being present.
    // Cutting the roar short doesn't take it back.
    for (const Ref<Monster>& monster : MonsterManager::Instance()->listMons()) monster->Heal();
}

void Common_ROAR::Play() {
    IdleAfter(kRoarSeconds);
}

void Common_ROAR::Leave() {
    if (const Ref<FxShadowHoll> hole = Fx_Pool::Instance()->fxShadowhole) hole->SetActive(false);
}
