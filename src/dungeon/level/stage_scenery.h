#pragma once

#include <vector>

#include "dungeon/level/level_ready_piece.h"

// Scenery that is there only while the navigation mesh is baked, or only afterwards.

class StagePitGrate : public LevelReadyPiece {
public:
    static void Describe(Schema<StagePitGrate>& schema);

private:
    void OnLevelReady() override { objPitGrate->SetActive(false); }

    Ref<SceneObject> objPitGrate;
};

class StageTile : public LevelReadyPiece {
public:
    static void Describe(Schema<StageTile>& schema);

private:
    void OnLevelReady() override;

    std::vector<Ref<SceneObject>> objTileHide;
    std::vector<Ref<SceneObject>> objTileActive;
};

class ObjectBridge : public LevelReadyPiece {
private:
    void OnLevelReady() override { SetActive(false); }
};

/// Shows one of several alternatives.
class ObjectStageRand : public SceneComponent {
public:
    static void Describe(Schema<ObjectStageRand>& schema);
    void Validate() const override;

private:
    void Start() override;

    std::vector<Ref<SceneObject>> objStageType;
};
