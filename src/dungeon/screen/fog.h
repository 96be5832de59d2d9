#pragma once

#include <vector>

#include "foundation/base/scene_singleton.h"

/// Shows the scene's fog from the start, and lets the story find it.
class Fog : public SceneSingleton<Fog> {
public:
    static void Describe(Schema<Fog>& schema) {
        schema.Optional("color", &Fog::color);
        schema.Required("objFog", &Fog::objFog);
    }

    void FogSet() {}

private:
    void Start() override {
        if (objFog) objFog->SetActive(true);
    }

    std::vector<Color> color;
    Ref<SceneObject> objFog;
};
