/*
 * Hauls a gate up with a tween and a camera shake when the fighter touches it or a command asks
 * for it. The boss gate extends the same entry point: it opens, moves the king into place while he
 * is switched off, and leaves the timed rest to a routine.
 */
#include "dungeon/objects/gates.h"

#include "dungeon/objects/object_support.h"
#include "monsters/boss/boss_event_ani_zombi_king.h"
#include "monsters/monster_manager.h"

namespace {
constexpr objects::Tremor kLiftTremor{0.5f, 0.5f};
constexpr float kRaisedHeight = 4.0f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kSmashSeconds = 1.0f;
}  // namespace

void ObjecOrcDoor::Describe(Schema<ObjecOrcDoor>& schema) {
    schema.Required("trDoor", &ObjecOrcDoor::trDoor);
    schema.Command("OpenDoor", &ObjecOrcDoor::OpenDoor);
    schema.Command("OnTrigger", &ObjecOrcDoor::OnTrigger);
}

void ObjecOrcDoor::OnTriggerEnter(Ref<Collider> other) {
    // The call is virtual, so a touch on the boss gate starts the ambush too. The OpenDoor command
    // lifts the gate and does no more.
    if (objects::IsApro(other)) OnTrigger();
}

void ObjecOrcDoor::OpenDoor() {
    objects::ShakeCamera(kLiftTremor);
    tween::MoveY(trDoor, kRaisedHeight, kLiftSeconds);
}

void ObjecOrcDoorBoss::Describe(Schema<ObjecOrcDoorBoss>& schema) {
    schema.Inherit<ObjecOrcDoor>();
    schema.Required("trGenPos", &ObjecOrcDoorBoss::trGenPos);
    schema.Required("trRunAway", &ObjecOrcDoorBoss::trRunAway);
    schema.Required("boxCol", &ObjecOrcDoorBoss::boxCol);
}

void ObjecOrcDoorBoss::OnTrigger() {
    OpenDoor();
    bossZombiKing = MonsterManager::Instance()->bossZombiKing;
    // While he is on, his agent would walk him to the new place instead of putting him there.
    bossZombiKing->SetActive(false);
    bossZombiKing->_position(trGenPos->position());
    bossZombiKing->_rotation(trGenPos->rotation());
    boxCol->enabled(false);
    StartRoutine(IAmbush());
}

Routine ObjecOrcDoorBoss::IAmbush() {
    bossZombiKing->SetActive(true);
    // The way out is set before `PlayMove` needs it.
    bossZombiKing->SetRunAway(trRunAway);
    // The wait equals the lift time, so he strikes at 0.5 seconds, as the gate reaches the top,
    // and runs at 1.5.
    co_await Wait::Seconds(kLiftSeconds);
    bossZombiKing->AniPlayAttackDamage();
    co_await Wait::Seconds(kSmashSeconds);
    bossZombiKing->PlayMove();
}
