#pragma once

#include <vector>

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "support/game_test.h"

/// A new account with its table and sounds ready. Stage the account, then `Enter` the scene "Arena": a floor with walls
/// at x and z = -9 and 9, the fighter at the origin facing +z, and the companion behind him to the left.
class ArenaTest : public GameTest {
protected:
    ArenaTest();

    /// May be called again, for a fresh scene. Fills the fighter's HP.
    static void Enter();
    /// The same, with the companion standing idle, no critical hits and no stuns, so that damage can be foretold.
    static void EnterCalm();

    static Ref<AproPlayer> apro() { return InGameManager::Instance()->m_Player; }
    static Ref<AishaFSM> aisha() { return InGameManager::Instance()->m_Aisha; }
    static Ref<UIGameManager> hud() { return UIGameManager::Instance(); }

    /// Starts or joins a battle, so the fighter attacks what is near. `apro()->StopUpdateRoutine()` holds him back.
    static Ref<Monster> SpawnMonster(MonsterType type, const Vector3& position = {0.0f, 0.0f, 4.0f});
    /// A zombie with HP to spare that neither walks nor strikes. The battle is not yet on: see `Fight`.
    static Ref<Monster> SpawnDummy(const Vector3& position = {0.0f, 0.0f, 1.5f});
    static void Fight(bool on = true) { MonsterManager::Instance()->IsBattle = on; }

    /// Gives and wears equipment; call it before `Enter`.
    static void Wear(uint32_t equipmentId);
    static void EquipBuff(eAISHABUFF buff, int level = 1);
    static void GrantPassive(eItemPassive passive);
    static void Warp(const Vector3& fighterPosition);
    /// Steps until the condition holds, and returns the HP that the monster has lost, frame by frame, without the
    /// zeros.
    static std::vector<float> LossesUntil(Ref<Monster> monster, const std::function<bool()>& done);
};
