#pragma once

#include <cstdio>
#include <exception>

#include "platform/core/launch_steps.h"

/// The whole of a program's `main`: runs `body` and returns its exit code. What it throws is printed, and fails the
/// program, so that nothing leaves `main`.
template <class Body>
int RunProgram(Body&& body) noexcept {
    launch_steps::Mark("main");
    try {
        return body();
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        std::fputc('\n', stderr);
    } catch (...) {
        std::fputs("an unknown exception\n", stderr);
    }
    return 1;
}
