/*
 * Takes the language from the environment and hands web pages to SDL. The version and language are
 * fixed at construction.
 */
#include "platform/services/desktop_device.h"

#include <cstdlib>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/core/log.h"
#include "platform/services/http.h"

std::string DesktopDevice::LanguageFromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        const std::string_view locale = value;  // "ja_JP.UTF-8", or a list such as "ko:en"
        // "pt_BR.UTF-8" gives "pt"; without a separator, as in "fr", the whole value is kept.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
        return std::string(language == "C" || language == "POSIX" ? "en" : language);
    }
    return "en";
}

DesktopDevice::DesktopDevice(std::string version, std::string language)
    : m_version(std::move(version)), m_language(std::move(language)) {}

void DesktopDevice::OpenPage(const std::string& address) {
    if (address.empty()) return;
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("{} could not be opened: {}", http::Printable(address), SDL_GetError());
}
