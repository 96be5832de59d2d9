#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "foundation/base/scene_singleton.h"
#include "foundation/common/enums.h"

class BossEventAniZombiKing;
class CommonFSM;
class Monster;

/// Owns the enemies of a scene: their templates and pools, the spawns, and the end of a battle. A spawn of a grade or
/// type whose template has not arrived throws.
class MonsterManager : public SceneSingleton<MonsterManager> {
public:
    /// A spawn that waits for room under the cap.
    struct MonsterData {
        Vector3 pos;
        MonsterGrade MonGrade;
    };

    static constexpr const char* strTrapAsset = "monsters/ArrowTrap";
    static constexpr const char* kTutorialMonster = "monsters/TutorialGhoul";
    static constexpr int kMostAlive = 7;

    static void Describe(Schema<MonsterManager>& schema);
    static bool IsBoss(MonsterType type);

    // Templates arrive in the next frame: by grade for the story, by type for the waves.
    void InitLoadAsset(const AssetReference<>& assetRef);
    void InitLoadAssetDefence(const AssetReference<>& assetRef);

    /// Beyond `kMostAlive` the spawn waits for a death. `isReady` holds the monster until the story releases it.
    void GenMonsterType(const Vector3& pos, MonsterGrade grade, bool isReady);
    void GenTimeAttack(const Vector3& pos, MonsterGrade grade);
    void GenDefenceAttack(const Vector3& pos, MonsterType type);
    /// Counts and registers the turret on the object.
    void GenTrapMonster(Ref<SceneObject> obj);
    Ref<CommonFSM> CreateMon_Common(Ref<Transform> tr, MonsterGrade grade);
    void CreateInfinity(Ref<Transform> tr, MonsterGrade grade);
    /// The first boss template appears, held, after 3 s; `callback` follows at 4 s. The caller starts this.
    Routine IBossActive(Vector3 startPos, MonsterType bossType, Callback<> callback);
    /// The tutorial ghoul, held, from the next frame on. He stays counted after his death.
    void CreateOpening(Ref<Transform> tr);
    /// A developer's aid: spawns `assetRef`, held, at one of `genPos`.
    void OnBattleTest();

    /// An idle monster of the grade, or a new, inactive one.
    Ref<CommonFSM> GetCommonFsm(MonsterGrade grade);
    /// The grade's first template.
    Ref<Monster> GetMonster(MonsterGrade grade) const;

    void ActiveAdd(Ref<Monster> monster);
    void ActiveRemove(Ref<Monster> monster);
    /// By the id of its scene object; empty for anything else.
    Ref<Monster> TryGetMonster(int id) const;
    void AirBornAdd(Ref<Monster> monster);
    void AirBornRemove(Ref<Monster> monster);

    // What the spawns give their monsters as die callbacks.
    void PoolPush(Ref<Monster> monster);
    void PoolPushTimeAttack(Ref<Monster> monster);
    void PoolPushInfinity(Ref<Monster> monster);
    void BossClear(Ref<Monster> monster);

    void SetDicMonsterPool(Ref<Monster> monster);
    void SetDicDefencePool(Ref<Monster> monster);
    void AddMonsterKill(MonsterType type) { ++dicMonsterKill[type]; }
    /// Switches the active monsters off and ends the battle without its handler. Waiting spawns stay.
    void ClearBattle();

    void SetBossZombiKing(Ref<BossEventAniZombiKing> king) { bossZombiKing = king; }
    Ref<BossEventAniZombiKing> getZombiKing() const { return bossZombiKing; }
    const std::vector<Ref<Monster>>& listMons() const { return m_ActiveMonster; }
    const std::vector<Ref<Monster>>& listAirBornMonsters() const { return m_listAirBornMonsters; }
    /// A point on the ground within `radius` of the fighter.
    static Vector3 RandomSphereInpoint(float radius);

    /// Cleared as it is called, so the handler may set the next battle's.
    Callback<> eventBattleEnd;
    /// On each time-attack or defence kill that leaves counted monsters.
    Callback<> eventBattleTimeAttack;
    bool IsNoneAttack = false;
    Ref<BossEventAniZombiKing> bossZombiKing;
    int m_MonsterGenCount = 0;  // the monsters that the battle waits for
    bool IsBattle = false;
    std::vector<Ref<Monster>> m_listAirBornMonsters;
    std::vector<Ref<Monster>> m_ActiveMonster;  // in order of registration
    std::map<MonsterType, int> dicMonsterKill;
    int m_StageWave = 0;

private:
    using DieHandler = void (MonsterManager::*)(Ref<Monster>);

    void LoadTemplate(const AssetReference<>& source, std::function<void(Ref<Monster>)> keep);
    Ref<Monster> Clone(Ref<Monster> origin);
    Ref<Monster> TakeInfinityBoss();
    /// Places, activates, revives and registers.
    void Deploy(Ref<Monster> monster, const Vector3& position, DieHandler onDeath);
    void DeployCounted(Ref<Monster> monster, const Vector3& position, DieHandler onDeath);
    /// True when no counted monster is left.
    bool Uncount();
    void UncountTrap(Ref<Monster> trap);
    void EndBattle();
    void EndBattleAndExplore();

    AssetReference<> assetRef;
    std::vector<Ref<Transform>> genPos;
    std::deque<MonsterData> m_queueAddGenMon;
    int nInfinityBossIndex = 0;
    std::map<MonsterGrade, std::deque<Ref<Monster>>> m_dicMonsterPool;
    std::map<MonsterGrade, std::vector<Ref<Monster>>> m_dicMonsterOrigin;
    std::map<MonsterType, std::deque<Ref<Monster>>> m_dicDefenceMonsterPool;
    std::map<MonsterType, std::vector<Ref<Monster>>> m_dicDefenceMonsterOrigin;
    std::unordered_map<int, Ref<Monster>> m_dicActiveMonster;
};
