#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class Monster;

/// Lightning that leaps from one monster to the next.
class FxChainLightning : public SceneComponent {
public:
    /// Ignored without targets, and while a chain is running.
    void SetData(const Vector3& start, std::vector<Ref<Monster>> targets);
};
