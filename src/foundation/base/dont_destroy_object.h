#pragma once

#include "platform/scene/scene.h"

/// Makes its object outlive scene loads.
class DontDestroyObject : public Component {
private:
    void Awake() override { scene::KeepAcrossLoads(object()); }
};
