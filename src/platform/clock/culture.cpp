// The game's cultures, their date-time patterns, and finding the device's culture.
#include "platform/clock/culture.h"

#include <array>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"

namespace longshot {

namespace {

struct CultureInfo {
    Culture culture;
    std::string_view name;
    std::string_view pattern;  // short date, a space, long time
};

// infoOf() indexes this table by the enum's value, so a new culture must go in at the same place
// here and in the enum.
constexpr std::array kCultures = {
    CultureInfo{Culture::EnUs, "en-US", "M/d/yyyy h:mm:ss tt"},
    CultureInfo{Culture::EnGb, "en-GB", "dd/MM/yyyy HH:mm:ss"},
    CultureInfo{Culture::DeDe, "de-DE", "dd.MM.yyyy HH:mm:ss"},
    CultureInfo{Culture::FrFr, "fr-FR", "dd/MM/yyyy HH:mm:ss"},
    CultureInfo{Culture::JaJp, "ja-JP", "yyyy/MM/dd H:mm:ss"},
};

// Checked while compiling: entry i must hold the culture whose value is i, or infoOf() would give
// the name and pattern of another culture.
static_assert(
    [] {
        for (std::size_t i = 0; i < kCultures.size(); ++i) {
            if (static_cast<std::size_t>(kCultures[i].culture) != i) return false;
        }
        return true;
    }(),
    "kCultures lists the cultures in the order of the enum");
static_assert(kCultures.size() == kSupportedCultures.size());

const CultureInfo& infoOf(Culture culture) {
    return kCultures[static_cast<std::size_t>(culture)];
}

// Folds only the letters A to Z, so the result does not depend on the process's C locale.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view cultureName(Culture culture) {
    return infoOf(culture).name;
}

std::string_view dateTimePattern(Culture culture) {
    return infoOf(culture).pattern;
}

std::optional<Culture> cultureFromLocaleName(std::string_view name) {
    // POSIX names carry a code set and a modifier after the language and territory.
    name = name.substr(0, name.find_first_of(".@"));
    // The table's names use a hyphen, so "de_DE.UTF-8", cut to "de_DE" above, is compared as
    // "de-DE".
    std::string tag(name);
    for (char& c : tag) {
        if (c == '_') c = '-';
    }
    for (const CultureInfo& info : kCultures) {
        if (equalIgnoringCase(tag, info.name)) return info.culture;
    }
    // A bare language means its first culture in the table (en is en-US).
    for (const CultureInfo& info : kCultures) {
        // The whole tag must equal the two language letters. "de" finds de-DE, but "de-AT" matches
        // neither loop and stays unknown.
        if (equalIgnoringCase(tag, info.name.substr(0, 2))) return info.culture;
    }
    return std::nullopt;
}

Culture chooseCulture(std::optional<std::string_view> localeOption) {
    // A given option settles the matter even when it is unknown or empty; the environment is then
    // not looked at.
    if (localeOption) {
        if (const std::optional<Culture> culture = cultureFromLocaleName(*localeOption))
            return *culture;
        logWarning("unknown locale '" + std::string(*localeOption) + "'; dates use en-US");
        return Culture::EnUs;
    }
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a non-empty value decides, known or not: with LC_ALL set to "C"
        // the result is en-US even if LANG names de_DE. An empty variable counts as unset.
        if (value && *value) return cultureFromLocaleName(value).value_or(Culture::EnUs);
    }
    return Culture::EnUs;
}

}  // namespace longshot
