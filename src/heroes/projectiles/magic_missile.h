#pragma once

#include "platform/engine.h"

/// Particles that home in on where a target stood.
class MagicMissile : public Component {
public:
    void SetTarget(Ref<Transform> target, int level);
};
