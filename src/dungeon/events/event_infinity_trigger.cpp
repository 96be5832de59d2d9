/*
 * Runs an endless loop of waves and rests. Event_MonsterGen spawns a wave, raises the walls and
 * leaves a handler for the battle's end, which starts INextBattle. That routine raises the level,
 * drops the reward, lowers the walls and waits. It then calls Event_MonsterGen again if the
 * fighter is still inside, or returns the game to its dungeon state.
 */
#include "dungeon/events/event_infinity_trigger.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/drops/item_pool_manager.h"
#include "dungeon/objects/object_support.h"
#include "foundation/profile/user_data.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace {
constexpr int kEliteEvery = 3;
constexpr int kBossEvery = 5;
// Ten waves add one whole level.
constexpr float kLevelAWave = 0.1f;
constexpr float kRestSeconds = 6.0f;
}  // namespace

void EventInfinityTrigger::Describe(Schema<EventInfinityTrigger>& schema) {
    schema.Required("ItemGenPos", &EventInfinityTrigger::ItemGenPos);
    schema.Optional("objBattleWall", &EventInfinityTrigger::objBattleWall);
    schema.Required("m_TrGenPos", &EventInfinityTrigger::m_TrGenPos);
    schema.Optional("area", &EventInfinityTrigger::area);
    schema.Command("Event_MonsterGen", &EventInfinityTrigger::Event_MonsterGen);
}

void EventInfinityTrigger::Event_MonsterGen() {
    // Counted before the spawn, so LeaderGrade sees 1 for the first wave.
    ++m_WaveCount;
    CommonDefine::ChageState(CommonDefine::GameSate::Boss);
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    monsters->IsBattle = true;
    for (size_t i = 0; i < m_TrGenPos.size(); ++i) {
        monsters->CreateInfinity(m_TrGenPos[i], i == 0 ? LeaderGrade() : MonsterGrade::eNORMAL);
    }
    objects::SetAllActive(objBattleWall, true);
    monsters->eventBattleEnd = Bind(this, [this] { StartRoutine(INextBattle()); });
}

MonsterGrade EventInfinityTrigger::LeaderGrade() const {
    // Elite is tested first and wins where both cycles meet: waves 3, 6, 9 and 12 bring an elite,
    // 5 and 10 a boss, but 15 an elite.
    if (m_WaveCount % kEliteEvery == 0) return MonsterGrade::eELITE;
    return m_WaveCount % kBossEvery == 0 ? MonsterGrade::eBOSS : MonsterGrade::eNORMAL;
}

Routine EventInfinityTrigger::INextBattle() {
    UserData::s_infinityLevel += kLevelAWave;
    objItem = ItemPoolManager::Instance()->GetActiveItem(ItemType::Item_Weapon, ItemGenPos->position());
    // Walls that never came down again would shut him in with the waves for good.
    objects::SetAllActive(objBattleWall, false);
    co_await Wait::Seconds(kRestSeconds);
    UIGameManager::Instance()->BtnDropItem(false, nullptr);
    // The reward may be gone after the rest, hence the check. One still lying there is removed
    // before the next wave.
    if (objItem) objItem->SetActive(false);
    if (HoldsFighter()) {
        Event_MonsterGen();
    } else {
        CommonDefine::ChageState(CommonDefine::GameSate::Doungen);
    }
}

bool EventInfinityTrigger::HoldsFighter() const {
    const Ref<BoxCollider> box = area ? area : GetComponent<BoxCollider>();
    // Without any box there is no arena to leave, so the waves go on.
    if (!box) return true;
    const Bounds bounds = box->bounds();
    const Vector3 at = objects::Apro()->_position();
    // Height is ignored, and standing exactly on an edge counts as inside.
    return at.x >= bounds.min.x && at.x <= bounds.max.x && at.z >= bounds.min.z && at.z <= bounds.max.z;
}
