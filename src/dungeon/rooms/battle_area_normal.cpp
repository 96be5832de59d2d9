/*
 * Plays one wave of the floor's plan in a room. Entry shuts the wall and spawns the first
 * monsters, the manager's time-attack event adds more through Refill, and its battle-end event
 * leads to EndWave, which raises the shared wave number and opens the wall. That number lives in
 * the monster manager, so the next room picks up the following group.
 */
#include "dungeon/rooms/battle_area_normal.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/rooms/battle_area_wall.h"
#include "foundation/common/common_define.h"
#include "foundation/common/utility.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace {

constexpr size_t kLeaderIndex = 4;

// Later types are the likelier ones. Groups of four or more draw from the first four only, so a
// fifth type never comes from here.
int DrawTypeIndex(size_t groupSize) {
    if (groupSize >= 4) return Utility::Probability({10, 20, 40, 50});
    if (groupSize == 3) return Utility::Probability({20, 50, 60});
    if (groupSize == 2) return Utility::Probability({40, 60});
    return 0;
}

}  // namespace

void BattleAreaNormal::Describe(Schema<BattleAreaNormal>& schema) {
    schema.Required("m_trMonGen", &BattleAreaNormal::m_trMonGen);
    schema.Required("boxCol", &BattleAreaNormal::boxCol);
    schema.Required("BattleWall", &BattleAreaNormal::BattleWall);
    schema.Required("m_MonsterGenCount", &BattleAreaNormal::m_MonsterGenCount);
    schema.Optional("m_MonsterRefreshCount", &BattleAreaNormal::m_MonsterRefreshCount);
}

void BattleAreaNormal::Validate() const {
    if (m_MonsterGenCount > 0 && m_trMonGen->childCount() == 0) Reject("it has no spawn points");
}

void BattleAreaNormal::Start() {
    trpos.assign(m_trMonGen->children().begin(), m_trMonGen->children().end());
    GenMaxIndex = static_cast<int>(trpos.size());
    SetDicMonsterType(CurrentFloorRow());
}

void BattleAreaNormal::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(CommonDefine::TagAisha)) return;
    BattleWall->Active();
    boxCol->enabled(false);
    // With no monster, no death would ever open the room.
    if (m_MonsterGenCount <= 0) return EndWave();
    for (int i = 0; i < m_MonsterGenCount; ++i) SpawnNext();
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    monsters->eventBattleTimeAttack = Bind(this, &BattleAreaNormal::Refill);
    monsters->eventBattleEnd = Bind(this, &BattleAreaNormal::EndWave);
}

void BattleAreaNormal::SpawnNext() {
    // Points are used in turn and start over: with three points, five monsters stand at 0, 1, 2, 0
    // and 1. Refill carries on from the same place.
    if (GenCurIndex >= GenMaxIndex) GenCurIndex = 0;
    const Vector3 point = trpos.at(GenCurIndex++)->position();
    MonsterManager::Instance()->GenDefenceAttack(point, GetMonType());
}

void BattleAreaNormal::Refill() {
    // Counts down before the test, so a setting of 3 brings two more monsters, and 0 or 1 brings
    // none.
    if (--m_MonsterRefreshCount > 0) SpawnNext();
}

void BattleAreaNormal::EndWave() {
    UIGameManager::Instance()->SetStageWave(++MonsterManager::Instance()->m_StageWave);
    UIGameManager::Instance()->SetNextStageWave();
    BattleWall->Hide();
}

MonsterType BattleAreaNormal::GetMonType() {
    const std::vector<MonsterType>& group = m_dicStageWave.at(MonsterManager::Instance()->m_StageWave);
    // The size is tested first, so m_IsBoss is set only when there is a fifth type to send. That
    // type comes once, as the first monster, and later calls fall through to the draw.
    if (group.size() > kLeaderIndex && !std::exchange(m_IsBoss, true)) return group[kLeaderIndex];
    return group.at(DrawTypeIndex(group.size()));
}
