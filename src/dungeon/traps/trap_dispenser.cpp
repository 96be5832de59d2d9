/*
 * Runs a turret that recycles a fixed stock of arrows. Events in its clips drive the cycle:
 * CreateArrow takes an arrow from the queue, Update grows it while the turret turns, Shoot
 * releases it, and FlyArrows returns it to the queue on arrival. An arrow is thus in one place at
 * a time: m_queueArrow, currentArrow or arrows. The damage overrides let Monster take the HP first
 * and then check whether the turret is destroyed.
 */
#include "dungeon/traps/trap_dispenser.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/hud/ui_monster_hp.h"
#include "dungeon/objects/object_support.h"
#include "monsters/monster_manager.h"
#include "platform/animation/animator.h"

namespace {
constexpr AnimationId kAttack = "bAttack";
constexpr AnimationId kAttackMover = "bAttackMover";
constexpr float kTurnDegreesASecond = 80.0f;
constexpr float kArrivedWithin = 0.1f;
}  // namespace

void TrapDispenser::Describe(Schema<TrapDispenser>& schema) {
    schema.Required("eMonType", &TrapDispenser::eMonType);
    schema.Required("HP", &TrapDispenser::HP);
    schema.Required("trHitEffectPos", &TrapDispenser::trHitEffectPos);
    schema.Required("arrowTemplate", &TrapDispenser::arrowTemplate);
    schema.Optional("arrowSpeed", &TrapDispenser::arrowSpeed);
    schema.Optional("shootingDistance", &TrapDispenser::shootingDistance);
    schema.Optional("shootingSpeed", &TrapDispenser::shootingSpeed);
    schema.Optional("m_CreateArrowCount", &TrapDispenser::m_CreateArrowCount);
    schema.Command("CreateArrow", &TrapDispenser::CreateArrow);
    schema.Command("Shoot", &TrapDispenser::Shoot);
    schema.Command("StartBattle", &TrapDispenser::StartBattle);
    schema.Command("SetStoryEvent", &TrapDispenser::SetStoryEvent);
}

void TrapDispenser::Start() {
    animator()->speed(shootingSpeed);
    // The first child is the muzzle: arrows are parented to it and start from its origin, so the
    // order of the turret's children matters.
    arrowsParent = transform()->GetChild(0);
    targetPosition = PointBehind();
    targetPosition.y = arrowsParent->position().y;
    // The whole stock is made here and CreateArrow never adds to it, so m_CreateArrowCount limits
    // how many arrows can be out at once. They wait at scale zero, which keeps them unseen.
    for (int i = 0; i < m_CreateArrowCount; ++i) {
        m_queueArrow.push_back(Instantiate(arrowTemplate, {.parent = arrowsParent}));
        m_queueArrow.back()->transform()->localScale(math::kZero);
    }

    m_MaxHP = HP;
    m_HpGuage = UIGameManager::Instance()->CreateHpMonster();
    m_HpGuage->StartPos(0);
    m_HpGuage->SetFillAmount(HP / MaxHP());
    m_HpGuage->SetActive(true);
    m_HpGuage->SetPos(_position());
}

// Looked up on first use, so SetStoryEvent works even if it is called before Start.
Ref<Animator> TrapDispenser::animator() {
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    return m_Animator;
}

Vector3 TrapDispenser::PointBehind() const {
    return transform()->TransformPoint(math::kBack * shootingDistance);
}

void TrapDispenser::SetStoryEvent(bool isStory) {
    Monster::SetStoryEvent(isStory);
    animator()->SetBool(kAttack, !isStory);
}

// Restarts the growth in either case, so the turret turns to the fighter even when no arrow is
// left. An arrow that was never shot is kept and grows again from nothing, instead of a second one
// being taken.
void TrapDispenser::CreateArrow() {
    arrowReady = false;
    arrowSize = 0.0f;
    if (currentArrow || m_queueArrow.empty()) return;
    currentArrow = m_queueArrow.front();
    m_queueArrow.pop_front();
    currentArrow->SetActive(true);
    currentArrow->transform()->localPosition(math::kZero);
    currentArrow->transform()->localRotation(math::kIdentity);
    currentArrow->transform()->localScale(math::kZero);
}

// The clip decides the moment, so the arrow is set to full size even if its growth has not
// finished. It leaves the muzzle's hierarchy, or it would swing along with the turret in flight.
// Emptying currentArrow lets the next CreateArrow take another.
void TrapDispenser::Shoot() {
    if (!currentArrow) return;
    targetPosition = PointBehind();
    currentArrow->transform()->localScale(math::kOne);
    currentArrow->transform()->SetParent(nullptr);
    arrows.push_back(std::exchange(currentArrow, nullptr));
}

void TrapDispenser::Update() {
    m_HpGuage->SetPos(_position());
    // Arrows grow and fly by the frame, which would go on behind the pause menu.
    if (Clock::deltaTime() == 0.0f) return;
    if (!arrowReady) GrowArrow();
    FlyArrows();
}

// Turning is tied to growth: once arrowSize reaches 1 the turret holds its aim until the next
// CreateArrow. With a step of 0.02 and a shootingSpeed of 1 that takes about 50 frames.
void TrapDispenser::GrowArrow() {
    arrowSize += Clock::kPhysicsStepSeconds * shootingSpeed;
    if (currentArrow) currentArrow->transform()->localScale(Vector3(math::Clamp01(arrowSize)));
    arrowReady = arrowSize >= 1.0f;
    LootAtMove();
}

void TrapDispenser::FlyArrows() {
    // Runs backwards because erase shifts the later arrows down. The local arrow is a copy of the
    // reference, so it stays valid after the erase.
    for (int i = static_cast<int>(arrows.size()) - 1; i >= 0; --i) {
        const Ref<SceneObject> arrow = arrows[i];
        const Vector3 position = arrow->transform()->position();
        if (glm::distance(position, targetPosition) >= kArrivedWithin) {
            // At 0.2 a frame, a flight of 12 metres takes about 60 frames.
            arrow->transform()->position(math::MoveTowards(position, targetPosition, arrowSpeed));
            continue;
        }
        arrows.erase(arrows.begin() + i);
        arrow->SetActive(false);
        arrow->transform()->SetParent(arrowsParent);
        m_queueArrow.push_back(arrow);
    }
}

void TrapDispenser::LootAtMove() {
    const Ref<AproPlayer> apro = objects::Apro();
    if (!apro) return;
    // Points from the fighter to the turret, so the forward axis faces away from him and the back,
    // where PointBehind lies, faces him. Flattening keeps the turret upright. At 80 degrees a
    // second a half turn takes 2.25 s.
    const Quaternion away = math::LookRotation(math::Flat(_position() - apro->_position()));
    _rotation(math::RotateTowards(_rotation(), away, kTurnDegreesASecond * Clock::deltaTime()));
}

// Every way of losing HP is checked: the heroes leave a monster at 0 HP alone, so its room would never open.
void TrapDispenser::OnFinishHit(float damage, float index) {
    Monster::OnFinishHit(damage, index);
    CheckDestruction();
}

void TrapDispenser::OnHitNotAni(float damage, int Agro) {
    Monster::OnHitNotAni(damage, Agro);
    CheckDestruction();
}

void TrapDispenser::OnHitOne(float damage, int Agro) {
    // Its own OnHitNotAni already checks for destruction, so a second check here would raise the
    // dust twice.
    TrapDispenser::OnHitNotAni(damage, Agro);
}

void TrapDispenser::OnHit(float damage, bool isCritical, int Agro) {
    Monster::OnHit(damage, isCritical, Agro);
    CheckDestruction();
}

// Each hit raises dust, but only one at 0 HP or less goes further. The object is switched off
// before the callbacks, and the first line then turns away later hits, so a death is reported
// once.
void TrapDispenser::CheckDestruction() {
    if (!_activeSelf()) return;
    Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_RockDust, trHitEffectPos->position());
    if (HP > 0.0f) return;

    for (const Ref<SceneObject>& arrow : std::exchange(m_queueArrow, {})) Destroy(arrow);
    for (const Ref<SceneObject>& arrow : std::exchange(arrows, {})) Destroy(arrow);
    animator()->SetBool(kAttack, false);
    SetActive(false);
    eventDieCallback(this);
    MonsterManager::Instance()->ActiveRemove(this);
}

void Trap_Moover::Describe(Schema<Trap_Moover>& schema) {
    schema.Inherit<TrapDispenser>();
    schema.Optional("delta", &Trap_Moover::delta);
    schema.Optional("speed", &Trap_Moover::speed);
}

void Trap_Moover::StartBattle() {
    animator()->SetBool(kAttackMover, true);
    pos = _position();
    IsBattleStart = true;
}

void Trap_Moover::Update() {
    TrapDispenser::Update();
    // Set from the stored middle instead of added to the last position, so no error builds up.
    // With the defaults it stays within 2.5 of pos and takes about 12.6 s for a full swing.
    if (IsBattleStart) _position(pos + math::kRight * delta * math::Sin(Clock::time() * speed));
}
