// The device culture: which general date and long-time pattern date texts use.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace longshot {

enum class Culture { EnUs, EnGb, DeDe, FrFr, JaJp };

// Every culture the game writes dates in, en-US first.
inline constexpr std::array kSupportedCultures = {Culture::EnUs, Culture::EnGb, Culture::DeDe,
                                                  Culture::FrFr, Culture::JaJp};

// "en-US", "en-GB", "de-DE", "fr-FR" or "ja-JP".
std::string_view cultureName(Culture culture);

// The culture's general date and long-time pattern, e.g. "M/d/yyyy h:mm:ss tt" for en-US.
std::string_view dateTimePattern(Culture culture);

// Reads "de-DE", "de_DE", "de_DE.UTF-8", "de_DE.UTF-8@euro" or a bare language "de". Nothing
// when the name is none of the game's cultures.
std::optional<Culture> cultureFromLocaleName(std::string_view name);

// The culture of the --locale option if given, else of LC_ALL, LC_TIME or LANG (the first one
// set); en-US when that is unknown. An unknown --locale is reported in the log.
Culture chooseCulture(std::optional<std::string_view> localeOption);

}  // namespace longshot
