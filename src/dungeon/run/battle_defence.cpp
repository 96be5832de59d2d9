/*
 * Brings up a wave floor in one routine: effect pool, heroes, stage template, level generation,
 * and then the binding of the heroes and the opening of the floor. The chapter and stage index in
 * `UserData` pick the template. Generation reports back through the base class, which sets
 * `IsLoading`, and `SetUp` waits for that flag. `StageClear` and `NextStageMove` later walk the
 * player towards `m_Next`.
 */
#include "dungeon/run/battle_defence.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/common/utility.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/entities.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace {
constexpr int kStagesPerChapter = 6;
constexpr int kUsualWaves = 5;
constexpr int kLongWaves = 9;
constexpr float kCompanionAside = 0.5f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kVictoryStepSeconds = 0.25f;
constexpr float kWalkOutSpeed = 7.0f;
}  // namespace

void StageNormal::Describe(Schema<StageNormal>& schema) {
    schema.Required("dungeonFlow", &StageNormal::dungeonFlow);
    schema.Required("boxCol", &StageNormal::boxCol);
}

void BattleDefence::DungeonStage::Describe(Schema<DungeonStage>& schema) {
    schema.Required("Dungeons", &DungeonStage::Dungeons);
}

void BattleDefence::Describe(Schema<BattleDefence>& schema) {
    schema.Inherit<DungeonStartUp>();
    schema.Required("MonsterData", &BattleDefence::MonsterData);
    schema.Required("StageChapter", &BattleDefence::StageChapter);
    schema.Required("m_aproPos", &BattleDefence::m_aproPos);
    schema.Required("m_aishaPos", &BattleDefence::m_aishaPos);
    schema.Required("m_Next", &BattleDefence::m_Next);
    schema.Required("m_Start", &BattleDefence::m_Start);
    schema.Optional("m_BattleStart", &BattleDefence::m_BattleStart);
    schema.Optional("m_BattleStartAisha", &BattleDefence::m_BattleStartAisha);
    schema.Required("objStartPortal", &BattleDefence::objStartPortal);
    schema.Optional("VictoryPos", &BattleDefence::VictoryPos);
}

void BattleDefence::Validate() const {
    // The inherited schema leaves the generator optional, but `Generate` uses it without a check.
    if (!DungeonGenerator) Reject("it has no DungeonGenerator");
    for (const DungeonStage& chapter : StageChapter) {
        if (std::ssize(chapter.Dungeons) < kStagesPerChapter) Reject("a chapter needs six stage templates");
    }
}

Routine BattleDefence::SetUp() {
    for (const DungeonMonster& monster : MonsterData)
        MonsterManager::Instance()->InitLoadAssetDefence(monster.assetRef);
    co_await LoadEffectPool();
    // Places the companion half a unit to the side of its marker, against `kRight`. Both heroes
    // stay hidden until `StartPortal`.
    co_await LoadHeroes(m_aproPos->position(), m_aishaPos->position() - math::kRight * kCompanionAside);
    const AssetReference<> floor = StageChapter.at(UserData::s_SelectChapter).Dungeons.at(UserData::s_CurStageIndex);
    const Ref<SceneObject> stage = co_await floor.InstantiateAsync();
    if (stage) Generate(stage);
    while (!IsLoading) co_await Wait::NextFrame();
    // Binding reaches `InGameManager::InitData`, which deals out the treasures and points the
    // indicator at the last room, so it waits until the level is ready.
    BindHeroes();
    co_await YieldInstructionCache::WaitForSeconds(kSettleSeconds);
    OpenFloor();
}

void BattleDefence::Generate(Ref<SceneObject> stage) {
    m_objCurStage = stage;
    m_stageNormal = stage->GetComponent<StageNormal>();
    InGameManager::Instance()->GameCamera->SetBound(m_stageNormal->getBoxCol());
    // The box serves as the camera's bounds, not as an obstacle, so it is switched off once the
    // camera has been given it.
    m_stageNormal->getBoxCol()->enabled(false);
    // The flow must be set before `OnCompleted`, which starts generating at once from whatever
    // flow the generator holds.
    DungeonGenerator->flow(m_stageNormal->getDungeonFlow());
    OnCompleted();
}

void BattleDefence::OpenFloor() {
    const StageEntity& row = CurrentFloorRow();
    // Index 5 still gives five waves; from index 6 on there are nine.
    m_RemainStageWave = UserData::s_CurStageIndex < kStagesPerChapter ? kUsualWaves : kLongWaves;
    UIGameManager::Instance()->SetStageWave(m_RemainStageWave);
    // The same ID is kept in `m_stageId`, which `StageClear` passes to the battle result.
    UserData::s_StageID = m_stageId = row.ID;
    m_stageClearTime = row.ClearTime;
    // The upper bound is exclusive, so the draw is 0 or 1 and the quarter view is one of two
    // outcomes.
    if (Utility::RandValue(0, 2) == 1) InGameManager::Instance()->GameCamera->SetQuarterView();
    objStartPortal->SetActive(true);
    SoundManager::Instance()->GameState(CommonDefine::GameSate::Battle);
    UIGameManager::Instance()->FadeOut(Bind(this, [this] { StartRoutine(StartPortal()); }));
}

// Wakes the heroes first, lets a frame pass before the hands are let loose, and one more before
// the joystick appears, so control comes last.
Routine BattleDefence::StartPortal() {
    m_Apro->Active();
    m_Aisha->Active();
    co_await Wait::NextFrame();
    InGameManager::Instance()->ChangeHandState(CommonDefine::HandState::Handloose);
    co_await Wait::NextFrame();
    UIGameManager::Instance()->ActiveJoySick(true);
}

Routine BattleDefence::StageClear() {
    // A defeat that is already under way wins over the victory walk.
    if (InGameManager::Instance()->isGameOver) co_return;
    SoundManager::Instance()->CrossVictory();
    SoundManager::Instance()->PlaySound("WinCry");
    // Effects go off one after another: four points take a second in all, and an empty list goes
    // straight on to the walk.
    for (const Ref<Transform>& point : VictoryPos) {
        Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_Victory, point->position());
        co_await YieldInstructionCache::WaitForSeconds(kVictoryStepSeconds);
    }
    m_Apro->LookAt(m_Next);
    m_Aisha->TrackingHold(false);
    // Set before `FadeIn` is called, so that its callback, whenever it comes, is what ends the
    // loop below.
    m_isWalkingOut = true;
    UIGameManager::Instance()->FadeIn(Bind(this, [this] {
        m_isWalkingOut = false;
        m_Apro->StoryEnd();
        m_Aisha->MoveStoryEnd();
        m_Apro->getPathFinder()->isStopped(true);
        ReturnToStart();
    }));
    UIGameManager::Instance()->ShowBattleResult(m_stageId);
    // The walk lasts until the fade calls back, not until the player arrives: the result of
    // `StoryMove` is ignored here, unlike in `NextStageMove`. The heroes are put away once the
    // callback has ended their story moves and returned them to the start.
    while (m_isWalkingOut) {
        m_Apro->StoryMove(m_Next, kWalkOutSpeed);
        co_await YieldInstructionCache::WaitForEndOfFrame;
    }
    m_Apro->InActive();
    m_Aisha->InActive();
}

Routine BattleDefence::NextStageMove() {
    // The walk is measured from the start point, so both heroes are put back there before the
    // first step.
    ReturnToStart();
    while (!m_Apro->StoryMove(m_Next, kWalkOutSpeed)) co_await YieldInstructionCache::WaitForEndOfFrame;
    m_Apro->StoryEnd();
}

void BattleDefence::ReturnToStart() {
    m_Apro->_position(m_Start->position());
    m_Aisha->_position(m_Start->position());
}
