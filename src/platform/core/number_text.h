// Numbers to text and back in the notation of the C locale, as std::to_chars and std::from_chars
// write and read them: for floating point, the shortest text that reads back as the same number,
// in fixed or scientific form, whichever is shorter. The browser build's standard library lacks
// the floating-point forms of those two; there the same texts come from printf and strtod
// (`portable`, built everywhere so that the tests hold it to the library's answers).
#pragma once

#include <charconv>
#include <type_traits>

namespace longshot {

namespace portable {

// For float and double.
template <typename Real>
std::to_chars_result numberToChars(char* first, char* last, Real value);
template <typename Real>
std::from_chars_result numberFromChars(const char* first, const char* last, Real& value);

}  // namespace portable

// Whether the standard library writes and reads floating point itself.
#if defined(__cpp_lib_to_chars)
inline constexpr bool kLibraryFloatText = true;
#else
inline constexpr bool kLibraryFloatText = false;
#endif

template <typename Number>
std::to_chars_result numberToChars(char* first, char* last, Number value) {
    if constexpr (std::is_floating_point_v<Number> && !kLibraryFloatText)
        return portable::numberToChars(first, last, value);
    else
        return std::to_chars(first, last, value);
}

template <typename Number>
std::from_chars_result numberFromChars(const char* first, const char* last, Number& value) {
    if constexpr (std::is_floating_point_v<Number> && !kLibraryFloatText)
        return portable::numberFromChars(first, last, value);
    else
        return std::from_chars(first, last, value);
}

}  // namespace longshot
