#pragma once

#include <map>
#include <string>
#include <string_view>

/// Named texts, kept as one JSON object.
using TextMap = std::map<std::string, std::string, std::less<>>;

/// Throws a `std::runtime_error` that begins with `origin` unless the text is an object of texts.
TextMap ParseTextMap(std::string_view json, std::string_view origin);
std::string WriteTextMap(const TextMap& texts);
