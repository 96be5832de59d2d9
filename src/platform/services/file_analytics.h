#pragma once

#include <filesystem>

#include "platform/services/analytics.h"

/// Appends one line of JSON for each event. Nothing leaves the machine.
class FileAnalytics final : public Analytics {
public:
    /// A file that has reached `maxBytes` takes the place of the one older file that is kept.
    explicit FileAnalytics(std::filesystem::path file, uintmax_t maxBytes = uintmax_t{256} * 1024);

private:
    void Send(std::string_view name, std::optional<Parameter> parameter) override;

    std::filesystem::path m_file;
    uintmax_t m_maxBytes;
};
