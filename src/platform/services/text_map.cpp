/*
 * Converts between a JSON object of strings and a sorted map, indented by two spaces when written.
 */
#include "platform/services/text_map.h"

#include <nlohmann/json.hpp>

TextMap ParseTextMap(std::string_view json, std::string_view origin) {
    // With exceptions off, bad syntax gives a discarded value, which is no object and so fails the
    // next check.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) throw std::runtime_error(fmt::format("{}: not a JSON object", origin));
    TextMap texts;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) throw std::runtime_error(fmt::format("{}: \"{}\" is not a text", origin, key));
        texts.emplace(key, value.get<std::string>());
    }
    return texts;
}

std::string WriteTextMap(const TextMap& texts) {
    return nlohmann::json(texts).dump(2) + '\n';
}
