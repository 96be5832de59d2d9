#pragma once

#include "dungeon/level/level_ready_piece.h"

class TargetMarker;

/// The room that the exit arrow points to.
class StageLastRoom : public LevelReadyPiece {
public:
    static void Describe(Schema<StageLastRoom>& schema);

    Ref<TargetMarker> IndicatorTarget() const { return indicatorTarget; }

private:
    void OnLevelReady() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Ref<SceneObject> objNormal;  // shown while the companion is in the room
    Ref<TargetMarker> indicatorTarget;
};
