/*
 * Takes a story stage from its chapter's template to the first moment of play. DungeonRelease
 * loads the template for the selected chapter, and Generate then hands its monsters and the
 * current stage's flow onward. The level-ready hook starts IStartGame, which loads the heroes
 * before it binds and activates them. Both the chapter and the stage are read from UserData, so
 * they have to be set before Start runs.
 */
#include "dungeon/run/start_game_play.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/story/event_area.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster_manager.h"

namespace {
constexpr size_t kStagesPerChapter = 5;
constexpr float kCompanionAside = 0.5f;
constexpr float kSettleSeconds = 0.15f;
}  // namespace

void DungeonData::Describe(Schema<DungeonData>& schema) {
    schema.Required("Dungeons", &DungeonData::Dungeons);
    schema.Required("MonsterData", &DungeonData::MonsterData);
}

void DungeonData::Validate() const {
    // Generate looks the stage up with `at`, so with only four entries index 4 would throw there
    // instead of being rejected here.
    if (Dungeons.size() != kStagesPerChapter) Reject("a chapter needs five stages");
}

void StartGamePlay::Describe(Schema<StartGamePlay>& schema) {
    schema.Inherit<DungeonStartUp>();
    schema.Optional("StoryEvent", &StartGamePlay::StoryEvent);
    schema.Required("assetStart", &StartGamePlay::assetStart);
    schema.Required("assetGhoul", &StartGamePlay::assetGhoul);
    schema.Required("assetZombi", &StartGamePlay::assetZombi);
    schema.Required("assetSkeleton", &StartGamePlay::assetSkeleton);
}

void StartGamePlay::Start() {
    DungeonGenerator ? DungeonRelease() : AnnounceLevel();
}

const AssetReference<>& StartGamePlay::GetAssetRef(CommonDefine::DungeonType) const {
    switch (DungeonType) {
        case CommonDefine::DungeonType::Start: return assetStart;
        case CommonDefine::DungeonType::Orc: return assetZombi;
        case CommonDefine::DungeonType::Skeleton: return assetSkeleton;
        default: return assetGhoul;
    }
}

void StartGamePlay::DungeonRelease() {
    // Set before the call below, because GetAssetRef switches on this member.
    DungeonType = static_cast<CommonDefine::DungeonType>(UserData::s_SelectChapter);
    GetAssetRef(DungeonType).InstantiateAsync().OnCompleted(Bind(this, [this](const Operation<Ref<SceneObject>>& load) {
        // An empty result ends the set-up here: nothing is generated and OnCompleted is not
        // called.
        if (load.result()) Generate(*load.result()->GetComponent<DungeonData>());
    }));
}

void StartGamePlay::Generate(const DungeonData& chapter) {
    for (const DungeonMonster& monster : chapter.MonsterData)
        MonsterManager::Instance()->InitLoadAsset(monster.assetRef);
    DungeonGenerator->flow(chapter.Dungeons.at(UserData::s_CurStageIndex));
    OnCompleted();
}

Routine StartGamePlay::IStartGame() {
    CommonDefine::ChageState(CommonDefine::GameSate::Doungen);
    co_await LoadEffectPool();
    const Vector3 start = transform()->position();
    // The second position lies half a unit against kRight, so the two heroes do not start on the
    // same spot.
    co_await LoadHeroes(start, start - math::kRight * kCompanionAside);
    BindHeroes();
    co_await YieldInstructionCache::WaitForSeconds(kSettleSeconds);
    UIGameManager::Instance()->ActiveJoySick(true);
    m_Apro->Active();
    m_Aisha->Active();
    co_await YieldInstructionCache::WaitForSeconds(kSettleSeconds);
    // The story event is optional, and starts before the fade is asked for.
    if (StoryEvent) StoryEvent->StartEventStory();
    UIGameManager::Instance()->FadeOut({});
}
