#pragma once

#include "platform/engine.h"

/// Flashes over the whole screen. Each is ignored while it is still showing.
class DamageHit : public Component {
public:
    void ShowHitImage(const Color& color);
    void ShowCriticalImage();
    void ShowFinishImage();
};
