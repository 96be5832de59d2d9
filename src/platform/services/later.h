#pragma once

#include <utility>

#include "platform/scene/frame_loop.h"
#include "platform/scene/operation.h"

/// An operation whose result is known already, and which reports it in the next frame like any other.
template <class T>
Operation<T> SucceedLater(T result) {
    Operation<T> operation;
    frame_loop::Post([operation, result] { operation.Succeed(result); });
    return operation;
}

template <class T>
Operation<T> FailLater(std::string reason) {
    Operation<T> operation;
    frame_loop::Post([operation, reason] { operation.Fail(reason); });
    return operation;
}
