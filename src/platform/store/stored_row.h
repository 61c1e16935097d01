// How a row of the store's file becomes a value. The row's type says what the game wrote; a
// value the file holds as another kind (edited outside the game, or written by another build)
// is converted where its meaning is plain, so that a balance or a flag is not lost to the
// default for the way it was written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/store/stored_value.h"

namespace longshot {

// The value column of a row as SQLite holds it.
struct StoredCell {
    enum class Kind { Integer, Real, Text, Other };  // Other: a blob, or nothing
    Kind kind = Kind::Other;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

// The row's value read as `type`: an integer from an integer, a real (cut to a whole number) or
// numeric text, clamped to 32 bits; a float from a number or numeric text, clamped to a float's
// range; a text from a text or a number written out. What is no number reads as the type's
// default. `note` says what was converted, clamped or defaulted, and stays empty when the row
// held its type's kind as it should.
StoredValue readStoredCell(StoredType type, const StoredCell& cell, std::string& note);

// The stored type a row's type number names; nothing for a number this game does not know (a
// newer build's type, or an edit).
std::optional<StoredType> storedTypeNumbered(std::int64_t number);

}  // namespace longshot
