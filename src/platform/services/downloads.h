#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/operation.h"

/// Newer content, fetched by label into a cache that is searched before the shipped content.
class Downloads {
public:
    virtual ~Downloads() = default;

    /// Gets ready. It succeeds even when the server cannot be reached: that fails the requests below.
    virtual Operation<bool> Initialize() = 0;
    /// The bytes that `Download` would fetch. The key is a label, or the address of one asset.
    virtual Operation<int64_t> DownloadSize(std::string key) = 0;
    /// Nothing of it is put to use unless all of it arrived whole.
    virtual Operation<bool> Download(std::string key) = 0;
    virtual Operation<bool> ClearCache(std::string key) = 0;
    /// Deletes everything downloaded, so that the shipped content is used. False when there was nothing.
    virtual bool Discard() = 0;
};
