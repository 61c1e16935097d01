// Building the keys of a family from its prefix and a number.
#include "progress/keys.h"

namespace longshot::keys {

std::string numberedKey(std::string_view prefix, std::int32_t number) {
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

}  // namespace longshot::keys
