#pragma once

#include "dungeon/story/trigger.h"

class BattleAreaWall;
class ParticleSystem;

/// Stages a chapter's boss. The commands take a story step's number, and ignore it.
class EventBossTrigger : public Trigger {
public:
    static void Describe(Schema<EventBossTrigger>& schema);
    void Validate() const override;

    /// The boss stands there, held, 3 s later.
    void BossGen(float delay);
    void BossBattleStart(float delay);
    void BossStoryFx_Shock(float /*delay*/) { Fx_Shock(); }
    void ActiveClearRune(float /*delay*/) { objStageClear->SetActive(true); }

private:
    MonsterType eBossType = MonsterType::GhoulBoss;
    Ref<Transform> TrGenPos;
    Ref<BattleAreaWall> battleWall;
    Ref<SceneObject> objStageClear;
    SceneEvent SubEvent;  // when the boss dies
};

/// The portal through which the heroes leave after a boss.
class EventClearTrigger : public Component {
public:
    static void Describe(Schema<EventClearTrigger>& schema);

    void BossClear(float delayTime);

private:
    void Start() override;

    Ref<ParticleSystem> ParticlPortal;
};
