/*
 * Judges an address by its text alone, with no look-up: its characters, then its scheme, then its
 * host.
 */
#include "platform/services/web_address.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace longshot {

namespace {

// The part after the scheme's "://" when the address starts with "http://" or "https://".
std::optional<std::string_view> afterWebScheme(std::string_view address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        // Keeps std::equal from reading past a short address.
        if (address.size() < scheme.size()) continue;
        const bool same = std::equal(
            scheme.begin(), scheme.end(), address.begin(),
            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        if (same) return address.substr(scheme.size());
    }
    return std::nullopt;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        // Unsigned, so UTF-8 bytes above 0x7f are not negative and pass.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
    const std::optional<std::string_view> rest = afterWebScheme(address);
    if (!plain || !rest) return false;
    const std::string_view host = rest->substr(0, rest->find_first_of("/?#"));
    return !host.empty() && host.find('@') != 0;
}

}  // namespace longshot
