#pragma once

#include "dungeon/objects/object_trigger.h"

/// Base of the platforms that carry the heroes to and fro between their own place and `NaviTargetObject`'s.
class ObjectPlatform : public ObjectTrigger {
public:
    static void Describe(Schema<ObjectPlatform>& schema);

    void ActiveEvent() override;
    virtual void StartMove() = 0;
    /// The last leg of a trip.
    void EndMove();

protected:
    static constexpr float kLegSeconds = 1.0f;

    virtual void OnLevelReady();
    virtual void OnArrival() {}
    /// Takes the fighter aboard, and the companion when she is within `reach` of the lever.
    void Board(float reach);

    bool IsMoveStart = false;  // it rests at the far end

private:
    void Start() override;
    std::string_view DeedKey() const override { return "UI_USE_RIDE"; }

    void Arrive();

    Ref<SceneObject> NaviTargetObject;
    Ref<Transform> trLever;
    Vector3 vTargetPos;
    Vector3 vStartPos;
    bool m_underWay = false;
};

class ObjectMoveRoad : public ObjectPlatform {
public:
    enum class MoveRoadType { eONE, eTWO };

    static void Describe(Schema<ObjectMoveRoad>& schema);
    void Validate() const override;

    void StartMove() override;

private:
    MoveRoadType eMoveType = MoveRoadType::eONE;
    Ref<Transform> vNextRoad;  // an eTWO platform passes it on both ways
};

/// Its far end is a gap in the floor, which a blocker closes while the platform is away.
class ObjectMoveRoadReverse : public ObjectPlatform {
public:
    static void Describe(Schema<ObjectMoveRoadReverse>& schema);

    void StartMove() override;

private:
    void OnLevelReady() override;
    void OnArrival() override;

    Ref<SceneObject> objNaviBlock;
};
