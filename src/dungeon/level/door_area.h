#pragma once

#include "dungeon/level/level_ready_piece.h"

class BoxCollider;
class NavObstacle;

/// A double door that the fighter pushes open. He calls one of the two moves in every frame that he walks in it.
class DoorArea : public LevelReadyPiece {
public:
    static void Describe(Schema<DoorArea>& schema);

    /// Swings it a step open, and calls back once it gives way.
    void SetMoveForward(Callback<> callback);
    void SetMoveBack();
    /// Opens it at once.
    void StartOpen();
    Routine IOpenDoor();

private:
    void OnLevelReady() override { objDoor->SetActive(true); }

    float Angle() const;
    void Swing(float degrees);
    void Unblock();

    Ref<Transform> TrDoorRight;
    Ref<Transform> TrDoorLeft;
    Ref<NavObstacle> m_NavMeshObstacle;
    Ref<BoxCollider> boxCol;
    Ref<SceneObject> objDoor;
};
