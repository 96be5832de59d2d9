#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/operation.h"

/// Transfers are advanced once a frame on the main thread, and never make it wait for the network.
namespace http {

struct Limits {
    int64_t maxBytes;
    int timeoutSeconds;  // for the whole request, from the name lookup to the last byte
};

/// The body at an http, https or file address. Progress counts towards `maxBytes`.
Operation<std::string> Get(const std::string& address, const Limits& limits);

/// The address as it may be printed: without the name and password that it may carry.
std::string Printable(std::string_view address);

/// The address of a relative file path, taken from the folder of `base`.
std::string Beside(std::string_view base, std::string_view relativePath);

}  // namespace http
