// Floating-point numbers to text and back in the notation of the C locale, as std::to_chars and
// std::from_chars write and read them: the shortest text that reads back as the same number,
// in fixed or scientific form, whichever is shorter. The browser build's standard library lacks
// the floating-point forms of those two; there the same texts come from printf and strtod
// (`portable`, built everywhere so that the tests hold it to the library's answers).
#pragma once

#include <charconv>
#include <type_traits>

namespace longshot {

std::to_chars_result numberToChars(char* first, char* last, float value);
std::to_chars_result numberToChars(char* first, char* last, double value);
std::from_chars_result numberFromChars(const char* first, const char* last, float& value);
std::from_chars_result numberFromChars(const char* first, const char* last, double& value);
// Integers: the library's own, which every library has.
template <typename Integer>
requires std::is_integral_v<Integer> std::from_chars_result numberFromChars(const char* first,
                                                                            const char* last,
                                                                            Integer& value) {
    return std::from_chars(first, last, value);
}

namespace portable {

std::to_chars_result numberToChars(char* first, char* last, float value);
std::to_chars_result numberToChars(char* first, char* last, double value);
std::from_chars_result numberFromChars(const char* first, const char* last, float& value);
std::from_chars_result numberFromChars(const char* first, const char* last, double& value);

}  // namespace portable

}  // namespace longshot
