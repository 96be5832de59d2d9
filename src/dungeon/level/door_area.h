#pragma once

#include "platform/engine.h"

/// A double door that the fighter pushes open. He calls one of the two operations in every frame that he walks in it.
class DoorArea : public Component {
public:
    /// Swings it a step open, and calls back once it is.
    void SetMoveForward(Callback<> callback);
    void SetMoveBack();
};
