#pragma once

#include <deque>
#include <vector>

#include "monsters/monster.h"

/// A turret: a trap that is fought like a monster. Its arrows leave from its back, which it turns to the fighter.
class TrapDispenser : public Monster {
public:
    static void Describe(Schema<TrapDispenser>& schema);

    void OnFinishHit(float damage, float index) override;
    void OnHitNotAni(float damage, int Agro) override;
    void OnHitOne(float damage, int Agro) override;
    void OnHit(float damage, bool isCritical, int Agro) override;
    /// A held turret does not shoot.
    void SetStoryEvent(bool isStory) override;
    virtual void StartBattle() {}
    void LootAtMove();

    // Clip events.
    void CreateArrow();
    void Shoot();

protected:
    void Awake() override {}
    void Start() override;
    void Update() override;

    Ref<Animator> animator();

private:
    Vector3 PointBehind() const;
    void GrowArrow();
    void FlyArrows();
    void CheckDestruction();

    Ref<Transform> trHitEffectPos;
    Ref<SceneObject> arrowTemplate;
    float arrowSpeed = 0.2f;  // metres a frame
    float shootingDistance = 12.0f;
    float shootingSpeed = 1.0f;  // of its clips, and of an arrow's growth
    Ref<Transform> arrowsParent;
    Ref<SceneObject> currentArrow;  // the next to fly; empty once it has left
    bool arrowReady = true;
    float arrowSize = 0.0f;
    std::vector<Ref<SceneObject>> arrows;  // in flight
    Vector3 targetPosition;
    int m_CreateArrowCount = 3;
    std::deque<Ref<SceneObject>> m_queueArrow;
};

/// A turret that also slides from side to side, along the world's x.
class Trap_Moover : public TrapDispenser {
public:
    static void Describe(Schema<Trap_Moover>& schema);

    void StartBattle() override;

private:
    void Update() override;

    Vector3 pos;  // the middle of the slide
    float delta = 2.5f;
    float speed = 0.5f;  // radians a second
    bool IsBattleStart = false;
};
