/*
 * Writes each event as a line with its name and UTC time, moving a full file aside first. Failures
 * are not reported to the caller.
 */
#include "platform/services/file_analytics.h"

#include <ctime>
#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

FileAnalytics::FileAnalytics(std::filesystem::path file, uintmax_t maxBytes)
    : m_file(std::move(file)), m_maxBytes(maxBytes) {}

void FileAnalytics::Send(std::string_view name, std::optional<Parameter> parameter) {
    nlohmann::json line{{"event", name}, {"time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)))}};
    if (parameter) line["parameters"][std::string(parameter->name)] = parameter->value;

    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(m_file, error);
    // A file that does not exist yet sets `error`, and so is not moved.
    if (!error && size >= m_maxBytes) {
        std::filesystem::rename(m_file, m_file.string() + ".old", error);
        // Drops the event, so that a file that cannot be moved stops growing.
        if (error) return;
    }
    std::ofstream out(m_file, std::ios::app);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    if (!out) Log::Debug("{}: the event {} was not written", m_file.string(), name);
}
