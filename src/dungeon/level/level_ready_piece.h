#pragma once

#include "foundation/base/scene_component.h"

/// A part of a level piece that sets itself up once the whole level stands.
class LevelReadyPiece : public SceneComponent {
protected:
    void Start() override;
    virtual void OnLevelReady() = 0;
};
