/*
 * Runs a fight against chosen elites or a single boss, loaded on entry. The room shuts and marks
 * the battle as running without waiting for the loads, then each loaded monster is enlisted with
 * the manager and reports its death here. m_genIndex ties this together: it first hands out spawn
 * points and then serves as the number of monsters still to be settled.
 */
#include "dungeon/rooms/battle_area_select_monster.h"

#include "dungeon/objects/object_support.h"
#include "dungeon/rooms/battle_area_wall.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"

void BattleAreaSelectMonster::Describe(Schema<BattleAreaSelectMonster>& schema) {
    schema.Optional("eBattletype", &BattleAreaSelectMonster::eBattletype);
    schema.Optional("assetRefElite", &BattleAreaSelectMonster::assetRefElite);
    schema.Optional("assetRefBossGhoul", &BattleAreaSelectMonster::assetRefBossGhoul);
    schema.Optional("assetRefBossZombi", &BattleAreaSelectMonster::assetRefBossZombi);
    schema.Optional("assetRefBossDemons", &BattleAreaSelectMonster::assetRefBossDemons);
    schema.Required("trGenPos", &BattleAreaSelectMonster::trGenPos);
    schema.Optional("battleWall", &BattleAreaSelectMonster::battleWall);
    schema.Required("boxCol", &BattleAreaSelectMonster::boxCol);
}

void BattleAreaSelectMonster::Validate() const {
    const std::vector<AssetReference<>> opponents = Opponents();
    if (opponents.empty() || !opponents.front()) Reject("no monster is set for eBattletype");
    // Each opponent takes the next point in the list, so too few points would make the lookup on
    // entry throw.
    if (opponents.size() > trGenPos.size()) Reject("trGenPos needs a point for each monster");
}

std::vector<AssetReference<>> BattleAreaSelectMonster::Opponents() const {
    switch (eBattletype) {
        case BATTLE::eELITE: return assetRefElite;
        case BATTLE::eGHOUL: return {assetRefBossGhoul};
        case BATTLE::eZOMBIE: return {assetRefBossZombi};
        case BATTLE::eDEMON: return {assetRefBossDemons};
    }
    // Reached only by a value outside the four cases. The empty list makes Validate reject it.
    return {};
}

void BattleAreaSelectMonster::OnTriggerEnter(Ref<Collider> other) {
    if (!objects::IsAisha(other)) return;
    boxCol->enabled(false);
    if (battleWall) battleWall->Active();
    // Set by hand for the whole fight; BattleArea reads this flag and does not start while it is
    // on.
    MonsterManager::Instance()->IsBattle = true;
    for (const AssetReference<>& opponent : Opponents()) {
        // After three elites the index stands at 3, which is the count that CountDown then brings
        // to 0.
        const Vector3 point = trGenPos.at(m_genIndex++)->position();
        opponent.InstantiateAsync({.position = point, .rotation = math::kIdentity})
            .OnCompleted(Bind(this, &BattleAreaSelectMonster::Enlist));
    }
}

void BattleAreaSelectMonster::Enlist(const Operation<Ref<SceneObject>>& load) {
    // A failed load counts as a death, or the count would never reach zero and the wall would stay
    // up.
    if (!load.Succeeded()) return CountDown();
    const Ref<Monster> monster = load.result()->GetComponent<Monster>();
    // Set before the monster is switched on, so that no death can go uncounted.
    monster->eventDieCallback = Bind(this, &BattleAreaSelectMonster::OnDeath);
    monster->SetActive(true);
    MonsterManager::Instance()->ActiveAdd(monster);
}

void BattleAreaSelectMonster::OnDeath(Ref<Monster> monster) {
    // Taken off the active list first, so that the last monster is gone from it before the room
    // opens.
    MonsterManager::Instance()->ActiveRemove(monster);
    CountDown();
}

void BattleAreaSelectMonster::CountDown() {
    // With three monsters the first two calls leave 2 and 1 and return; the third reaches 0 and
    // ends the battle.
    if (--m_genIndex > 0) return;
    MonsterManager::Instance()->IsBattle = false;
    if (battleWall) battleWall->Hide();
}
