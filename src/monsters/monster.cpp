/*
 * Gives enemies their stats, takes the hits on them, lands their blows on the heroes and picks
 * whom they chase. `InitData` reads the stats from the monster table; `Start` then finds both
 * heroes and creates the HP gauge, so distances and blows need `Start` to have run. Incoming hits
 * pass through `SetAgro`, which feeds two hate totals, and end in `SubtractHP`; `getAgroTarget`
 * compares those totals. Outgoing blows go through `HitBox`. Reaching 0 HP only hides the gauge
 * here, and nothing in this code calls the die callback.
 */
#include "monsters/monster.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/hud/ui_monster_hp.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/aisha/aisha_fsm.h"
#include "monsters/base/monster_support.h"
#include "platform/physics/physics.h"

using namespace monsters;

namespace {

constexpr float kCursedHpFactor = 1.3f;
// The defence at which exactly half of a hit gets through.
constexpr float kHalvingDefence = 1000.0f;
constexpr float kAgroPerAproHit = 0.3f;
constexpr float kAgroPerAishaHit = 0.1f;
constexpr float kGiantAtkAboveHpShare = 0.75f;
constexpr float kGiantAtkDamage = 25.0f;
constexpr int kGoldPerLuckyHit = 5;
constexpr float kCriticalEffectHeight = 2.5f;
constexpr float kHealShare = 0.25f;
// A share of the HP that is left, not of the maximum.
constexpr float kTickHpShare = 0.1f;
constexpr float kPoisonSeconds = 10.0f;
constexpr float kBleedingSeconds = 14.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr int kLuckyPercent = 10;  // for gold, poison and bleeding alike

// Prefers the hero that the run already holds and searches the scene by tag only when that
// reference is empty.
template <class Hero>
Ref<Hero> FindHero(Ref<Hero> ofTheRun, std::string_view tag) {
    return ofTheRun ? ofTheRun : scene::FindWithTag(tag)->GetComponent<Hero>();
}

}  // namespace

// The clip events are registered as pointers to virtual members, so a call through them lands in
// the subclass's override.
void Monster::Describe(Schema<Monster>& schema) {
    // `InitData` looks the stats up by this type, so it has to be given. The grade below may be
    // left out, because the table row overwrites it.
    schema.Required("eMonType", &Monster::eMonType);
    schema.Optional("eMonGrade", &Monster::eMonGrade);
    schema.Optional("m_Animator", &Monster::m_Animator);
    schema.Optional("boxCollider", &Monster::boxCollider);
    schema.Optional("Poison", &Monster::Poison);
    schema.Optional("Bleeding", &Monster::Bleeding);
    schema.Optional("TargetMask", &Monster::TargetMask);
    schema.Command("OnAniEventSkillHit", &Monster::OnAniEventSkillHit);
    schema.Command("OnAniEventHit", &Monster::OnAniEventHit);
    schema.Command("OnAniEventBite", &Monster::OnAniEventBite);
    schema.Command("OnAniEventPunch", &Monster::OnAniEventPunch);
    schema.Command("OnAniEventArrow", &Monster::OnAniEventArrow);
    schema.Command("OnAniEventCircleHit", &Monster::OnAniEventCircleHit);
    schema.Command("OnAniEventLongHit", &Monster::OnAniEventLongHit);
    schema.Command("OnAniEventJump", &Monster::OnAniEventJump);
    schema.Command("OnAniEventTargetAim", &Monster::OnAniEventTargetAim);
    schema.Command("OnAniEventCharge", &Monster::OnAniEventCharge);
    schema.Command("OnAniEventBreath", &Monster::OnAniEventBreath);
    schema.Command("OnAniEventBreathCharge", &Monster::OnAniEventBreathCharge);
    schema.Command("SetStoryEvent", &Monster::SetStoryEvent);
}

void Monster::Awake() {
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
}

void Monster::Start() {
    boxCollider->enabled(true);
    InitData();
    // `InitData` returns at once if the manager has already run it, so HP is filled again here,
    // with the curse as it stands now.
    HP = MaxHP();

    const Ref<InGameManager> run = InGameManager::Instance();
    Apro = FindHero(run->m_Player, CommonDefine::TagApro);
    m_aisha = FindHero(run->m_Aisha, CommonDefine::TagAisha);
    _trApro = Apro->transform();
    _TrBrother = m_aisha->transform();

    pathFinder = GetComponent<NavAgent>();
    if (pathFinder) {  // a turret has none
        // The agent is switched on but stopped, so it does not walk until something releases it.
        pathFinder->enabled(true);
        pathFinder->isStopped(true);
    }

    m_HpGuage = UIGameManager::Instance()->CreateHpMonster();
    m_HpGuage->StartPos(eMonGrade > MonsterGrade::eHIGH ? 1 : 0);
    m_HpGuage->SetFillAmount(HP / MaxHP());
    m_HpGuage->object()->SetActive(true);
}

// Runs before `Start` for monsters that the manager makes, because the manager sorts its templates
// by the grade read here. The flag is set last, so only a completed read counts as done.
void Monster::InitData() {
    if (IsInitData) return;
    const auto rows =
        RowsWhere(DataTableHelper::GetMonsterData(), [this](auto& row) { return row.MonType == eMonType; });
    if (rows.empty()) Reject(fmt::format("the monster table has no {}", EnumName(eMonType)));
    const MonsterEntity& row = *rows.front();
    fAttackPower = static_cast<float>(row.ATK);
    fDefence = static_cast<float>(row.DEF);
    m_MaxHP = static_cast<float>(row.HP);
    m_AtkPoison = row.DebuffPoison;
    m_AtkBleeding = row.DebuffBleeding;
    eMonGrade = row.Grade;
    HP = MaxHP();
    IsInitData = true;
}

// The curse is applied on each read and `m_MaxHP` keeps the base value, so the factor never piles
// up: a base of 100 reads as 130 under the curse and as 100 without it.
float Monster::MaxHP() const {
    return UserData::IsCurse(CurseType::MonHpUp) ? m_MaxHP * kCursedHpFactor : m_MaxHP;
}

// More defence helps less and less and never blocks a hit entirely. Defence 0 lets everything
// through, 250 lets through 1 - 250/1250 = 0.8, and 1000 lets through 0.5.
float Monster::ResultDamage() const {
    return 1.0f - fDefence / (fDefence + kHalvingDefence);
}

// The order decides the result: the flat bonus comes first, the critical factor multiplies it too,
// and defence is taken off last. A hit of 100 on a monster at full HP with `GiantAtk` equipped
// becomes 125; without a critical, defence 1000 leaves 62.5, which is cut to 62.
void Monster::OnHit(float damage, bool isCritical, int Agro) {
    SetAgro(Agro);
    fDamage = damage;
    if (HP > kGiantAtkAboveHpShare * MaxHP() && UserData::IsEquipAishaBuff(eAISHABUFF::GiantAtk))
        fDamage += kGiantAtkDamage;
    if (UserData::IsEquipAishaBuff(eAISHABUFF::AtkGoldUp) && Chance(kLuckyPercent)) {
        Sound(strCoin);
        UIGameManager::Instance()->AddGold(kGoldPerLuckyHit, false);
    }
    // HP has not been reduced yet, so with `CriMaxHp` the first hit on an unhurt monster is
    // critical.
    IsCritical = isCritical || (UserData::IsEquipAishaBuff(eAISHABUFF::CriMaxHp) && HP >= MaxHP());
    if (IsCritical) {
        fDamage *= UserData::CriticalPower();
        Show(Effect::ToonCritical, _position() + math::kUp * kCriticalEffectHeight);
    }
    fDamage = std::trunc(fDamage * ResultDamage());
    Fx_Pool::Instance()->ActiveDamageTextMesh(_position(), static_cast<int>(fDamage), IsCritical);
    SubtractHP(fDamage);
}

// Defence counts, but the buffs and the critical factor of `OnHit` do not. The hate goes to the
// fighter, since 0 names him.
void Monster::OnFinishHit(float damage, float) {
    const float dealt = std::trunc(damage * ResultDamage());
    Fx_Pool::Instance()->ActiveDamageTextMesh(_position(), static_cast<int>(dealt), IsCritical);
    SetAgro(0);
    SubtractHP(dealt);
}

// The displayed number loses its fraction while HP drops by the full value: 12.7 shows as 12.
void Monster::OnHitNotAni(float damage, int Agro) {
    SetAgro(Agro);
    Fx_Pool::Instance()->ActiveDamageTextMesh(_position(), static_cast<int>(damage), false);
    SubtractHP(damage);
}

// The qualified call skips virtual dispatch, so a subclass that overrides `OnHitNotAni` does not
// change this path.
void Monster::OnHitOne(float damage, int Agro) {
    Monster::OnHitNotAni(damage, Agro);
}

void Monster::OnKnockBack() {
    SlideFromApro(1.0f);
}

void Monster::BackMove() {
    SlideFromApro(0.5f);
}

// The end point is fixed when the slide begins. With the fighter at the origin and the monster 2
// units away, a knock-back of 1 ends 3 units away, even if the fighter moves meanwhile.
void Monster::SlideFromApro(float distance) {
    tween::Move(transform(), _position() + math::Normalized(_position() - _trApro->position()) * distance,
                kSlideSeconds);
}

void Monster::OnGroggy() {
    UIGameManager::Instance()->ShowCombo();
}

// It takes three companion hits to match the hate of one fighter hit. Only the fighter's hits show
// the combo.
void Monster::SetAgro(int index) {
    if (index > 0) {
        fAgroAishValue += kAgroPerAishaHit;
        return;
    }
    fAgroAproValue += kAgroPerAproHit;
    UIGameManager::Instance()->ShowCombo();
}

// HP is not clamped and may end below zero, so tests for death must use `<= 0`, not equality.
void Monster::SubtractHP(float value) {
    HP -= value;
    if (m_HpGuage) m_HpGuage->SetFillAmount(HP / MaxHP());
    if (HP <= 0.0f) SetInActiveHpGuage();
}

void Monster::HitBox(Ref<Transform> pos, float HitRadius, float damage) {
    HitBox(pos->position(), pos, HitRadius, damage);
}

// A dead monster's blow lands on nothing, even if its clip event still fires. The array has two
// slots, one for each hero.
void Monster::HitBox(const Vector3& centre, Ref<Transform> source, float HitRadius, float damage) {
    if (HP <= 0.0f) return;
    std::array<Ref<Collider>, 2> found;
    const int count = physics::OverlapSphere(centre, HitRadius, found, TargetMask);
    for (const Ref<Collider>& collider : std::span(found).first(count)) {
        if (collider->CompareTag(CommonDefine::TagApro)) {
            RollDebuffs();
            // Only the fighter receives the damage value and the debuff rolls; any other collider
            // found is treated as the companion, who is told just where the hit landed.
            Apro->OnHit(source, damage);
        } else {
            m_aisha->OnHit(collider->transform());
        }
    }
}

// The table values act as switches: 1 and 50 give the same chance. Each debuff is rolled
// separately, so one blow can bring both.
void Monster::RollDebuffs() {
    if (m_AtkPoison > 0 && Chance(kLuckyPercent)) Apro->SetDebuffPoison();
    if (m_AtkBleeding > 0 && Chance(kLuckyPercent)) Apro->SetDebuffBleeding();
}

// A tick takes a tenth of what is left, so HP shrinks without reaching zero. If both are due in
// one call, 100 falls to 90 and then to 81.
void Monster::DebuffCheck() {
    if (Poison > 0 && Clock::time() > m_fPoisonTime) {
        m_fPoisonTime = Clock::time() + kPoisonSeconds;
        HP -= HP * kTickHpShare;
        --Poison;
    }
    if (Bleeding > 0 && Clock::time() > m_fBleeding) {
        m_fBleeding = Clock::time() + kBleedingSeconds;
        HP -= HP * kTickHpShare;
    }
}

// Does not revive the dead. The gain is a quarter of the maximum, capped there: with a maximum of
// 100, 60 becomes 85 and 90 becomes 100.
void Monster::Heal() {
    if (HP <= 0.0f) return;
    Show(Effect::Fx_Heal, _position());
    HP = std::min(HP + kHealShare * MaxHP(), MaxHP());
}

void Monster::SetInActiveHpGuage() {
    if (m_HpGuage) m_HpGuage->object()->SetActive(false);
}

// Both totals start at zero, so a monster that nobody has hit goes for the fighter.
Vector3 Monster::getAgroTarget() const {
    return (fAgroAproValue >= fAgroAishValue ? _trApro : _TrBrother)->position();
}

float Monster::Distance() const {
    return Utility::Distance(getAgroTarget(), _position());
}

float Monster::Distance(Ref<Transform> tr) const {
    return Utility::Distance(_trApro->position(), tr->position());
}

float Monster::DistanceApro() const {
    return Distance(transform());
}

float Monster::DistanceAisha() const {
    return Utility::Distance(_TrBrother->position(), _position());
}

// The target is taken from the facing at the call, so turning during the step does not bend its
// path. `callback` runs when the move completes.
void Monster::StepAttackMove(float movevValue, float time, Callback<> callback) {
    tween::Move(transform(), _position() + transform()->forward() * movevValue, time)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(callback));
}

void Monster::LookAT(Ref<Transform> tr) {
    if (tr) LookAT(tr->position());
}

// Looks at the point at the monster's own height, so it turns on the spot instead of tilting
// toward a higher or lower target.
void Monster::LookAT(const Vector3& point) {
    transform()->LookAt({point.x, _position().y, point.z});
}
