// The progress store as scenario commands see it: values written from text, values described.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/progress_store.h"

namespace longshot {

// `store set TYPE KEY VALUE`: writes VALUE read as TYPE ("int", "float" or "text"). A text may
// be given bare (the rest of the line) or in double quotes with \" \\ \n escapes. Gives the
// error message, or nothing when the value was written.
std::optional<std::string> setStoreValueFromText(ProgressStore& store, std::string_view type,
                                                 std::string_view key, std::string_view value);

// `print store KEY`: "int 5", "float 0.5", "text \"8/16/2017 2:23:00 PM\"" or "missing". Floats
// keep a decimal point ("float 3.0") and round-trip exactly; texts are quoted as
// setStoreValueFromText reads them.
std::string describeStoreValue(const ProgressStore& store, std::string_view key);

}  // namespace longshot
