#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/operation.h"

/// Transfers are advanced once a frame on the main thread, and never make it wait for the network.
namespace http {

struct Limits {
    int64_t maxBytes;
    int timeoutSeconds;  // for connecting, and for a transfer that has all but stalled
};

/// The body at an http, https or file address. Progress counts towards `maxBytes`.
Operation<std::string> Get(const std::string& address, const Limits& limits);

/// The address of a relative file path, taken from the folder of `base`.
std::string Beside(std::string_view base, std::string_view relativePath);

}  // namespace http
