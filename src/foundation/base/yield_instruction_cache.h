#pragma once

#include "platform/scene/routine.h"

/// The waits of the game's routines. A wait is a small value, so sharing one needs no table and no allocation.
class YieldInstructionCache {
public:
    static constexpr Wait WaitForEndOfFrame = Wait::EndOfFrame();
    static constexpr Wait WaitForFixedUpdate = Wait::PhysicsStep();

    static constexpr Wait WaitForSeconds(float seconds) { return Wait::Seconds(seconds); }
    static constexpr Wait WaitForSecondsRealtime(float seconds) { return Wait::RealSeconds(seconds); }
};
