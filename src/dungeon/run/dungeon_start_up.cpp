/*
 * Loads what dungeon scenes share and turns the generator's completion into a single signal.
 * `OnCompleted` starts generation, and the `Complete` status leads through `AnnounceLevel` to the
 * listeners, the `IsLoading` flag and the hook for derived classes. The derived class drives the
 * order and has to load the heroes before `BindHeroes`.
 */
#include "dungeon/run/dungeon_start_up.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/utility.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/fx_pool.h"

namespace {

template <class Hero>
Ref<Hero> Hidden(Ref<SceneObject> instance, const Vector3& position) {
    // A failed load comes out as a null hero instead of stopping the routine.
    if (!instance) return nullptr;
    instance->SetActive(false);
    instance->transform()->position(position);
    return instance->GetComponent<Hero>();
}

}  // namespace

void DungeonMonster::Describe(Schema<DungeonMonster>& schema) {
    schema.Required("assetRef", &DungeonMonster::assetRef);
}

void DungeonStartUp::Describe(Schema<DungeonStartUp>& schema) {
    schema.Required("assetApro", &DungeonStartUp::assetApro);
    schema.Required("assetAish", &DungeonStartUp::assetAish);
    schema.Required("assetFxPool", &DungeonStartUp::assetFxPool);
    schema.Optional("DungeonGenerator", &DungeonStartUp::DungeonGenerator);
}

Routine DungeonStartUp::LoadEffectPool() {
    if (Fx_Pool::Instance_noneCreate()) co_return;
    const Ref<SceneObject> pool = co_await assetFxPool.InstantiateAsync();
    if (pool) pool->name("Fx_Pool");
}

Routine DungeonStartUp::LoadHeroes(Vector3 aproPosition, Vector3 aishaPosition) {
    // The loads run in turn: the companion's begins when the player's has finished.
    m_Apro = Hidden<AproPlayer>(co_await assetApro.InstantiateAsync(), aproPosition);
    m_Aisha = Hidden<AishaFSM>(co_await assetAish.InstantiateAsync(), aishaPosition);
}

void DungeonStartUp::OnCompleted() {
    // Subscribed before `Generate`, so that a status raised during that call is heard too.
    DungeonGenerator->statusChanged.Subscribe(Bind(this, &DungeonStartUp::OnGenerationStatusChanged));
    DungeonGenerator->Generate();
}

void DungeonStartUp::OnGenerationStatusChanged(LevelGenerator&, GenerationStatus status) {
    if (status == GenerationStatus::Complete) AnnounceLevel();
}

void DungeonStartUp::AnnounceLevel() {
    // Listeners are told before the flag turns true, so a routine that waits for `IsLoading` finds
    // them already notified.
    Utility::SafeInvoke(InGameManager::Instance()->eventGenerator);
    IsLoading = true;
    OnLevelReady();
}

void DungeonStartUp::BindHeroes() {
    // If there is a last room, `InitData` already sets the HUD's indicator, before the HUD
    // receives the heroes in the next line.
    InGameManager::Instance()->InitData(m_Apro, m_Aisha);
    UIGameManager::Instance()->Init(m_Apro, m_Aisha);
}
