/*
 * Builds the address of a file that lies beside another, percent-encoding its path.
 */
#include <cctype>

#include "platform/services/http.h"

namespace http {

std::string Beside(std::string_view base, std::string_view relativePath) {
    // The query goes first, as it may contain slashes. "a/list.json?v=2" with "b c.png" gives
    // "a/b%20c.png".
    base = base.substr(0, base.find_first_of("?#"));
    std::string address(base.substr(0, base.rfind('/') + 1));
    for (const unsigned char c : relativePath) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

}  // namespace http
