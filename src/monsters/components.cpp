/*
 * Hands the enemy-side component types to the registry in five `Add` calls, grouped as the thrown
 * rock, the manager with the base stats, and the common, boss and tutorial monsters.
 */
#include "monsters/components.h"

#include "monsters/boss/boss_event_ani.h"
#include "monsters/boss/boss_event_ani_zombi_king.h"
#include "monsters/boss/boss_states.h"
#include "monsters/boss/throw_rock.h"
#include "monsters/common/common_states.h"
#include "monsters/tutorial/tuto_monster_fsm.h"

void RegisterMonsters(ComponentRegistry& registry) {
    registry.Add<ThrowRock>();
    registry.Add<MonsterManager, Stats>();
    registry.Add<CommonFSM, Common_ROLL>();
    registry.Add<BossFSM, Boss_SkillFire, BossEventAniZombiKing, BossEventAni, BossSceneController>();
    registry.Add<TutoMonsterFSM>();
}
