#include <cctype>

#include "platform/services/http.h"

namespace http {

std::string Printable(std::string_view address) {
    const size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::string(address);
    const size_t start = scheme + 3;
    const size_t end = std::min(address.find_first_of("/?#", start), address.size());
    const size_t at = address.substr(start, end - start).rfind('@');
    if (at == std::string_view::npos) return std::string(address);
    return fmt::format("{}{}", address.substr(0, start), address.substr(start + at + 1));
}

std::string Beside(std::string_view base, std::string_view relativePath) {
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
