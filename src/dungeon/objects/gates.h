#pragma once

#include "platform/engine.h"

class BossEventAniZombiKing;
class BoxCollider;

/// A gate that is hauled up when the fighter comes to it.
class ObjecOrcDoor : public Component {
public:
    static void Describe(Schema<ObjecOrcDoor>& schema);

    void OpenDoor();
    virtual void OnTrigger() { OpenDoor(); }

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<Transform> trDoor;
};

/// A gate behind which the zombie king waits, to strike once and run.
class ObjecOrcDoorBoss : public ObjecOrcDoor {
public:
    static void Describe(Schema<ObjecOrcDoorBoss>& schema);

    void OnTrigger() override;

private:
    Routine IAmbush();

    Ref<Transform> trGenPos;
    Ref<Transform> trRunAway;
    Ref<BoxCollider> boxCol;
    Ref<BossEventAniZombiKing> bossZombiKing;
};
