/*
 * Writes floats and doubles as short text that reads back to the same value, and reads them from a
 * character range, reporting through the result types of std::to_chars and std::from_chars.
 * Writing tries growing precisions until the value survives the round trip, lays the digits out in
 * fixed and scientific form and copies out the shorter. Reading first finds where the number ends,
 * then gives only that stretch to the C library.
 */
#include "platform/core/number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace longshot {

namespace portable {

namespace {

// The unnamed parameter only picks the overload. A float is read by strtof directly, since going
// through double could round twice.
double readBack(const char* text, float) {
    return std::strtof(text, nullptr);
}
double readBack(const char* text, double) {
    return std::strtod(text, nullptr);
}

// Writes no terminator; when the text does not fit, nothing is written at all.
std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The shortest digits that read back as `value` (finite), with the decimal exponent of the
// first: 1234.5 gives "12345" and 3.
template <typename Real>
void shortestDigits(Real value, std::string& digits, int& exponent) {
    char text[64];
    // `%e` counts the digits after the point, hence one less than the precision. max_digits10
    // digits are enough for any finite value, so the loop ends there at the latest.
    for (int precision = 1;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (readBack(text, Real{}) == value || precision >= std::numeric_limits<Real>::max_digits10)
            break;
    }
    // text is "[-]D[.DDD]e±XX"
    const char* at = text + (text[0] == '-' ? 1 : 0);
    digits.clear();
    for (; *at != 'e'; ++at)
        if (*at != '.') digits += *at;
    exponent = std::atoi(at + 1);
}

template <typename Real>
std::to_chars_result toChars(char* first, char* last, Real value) {
    // signbit also catches negative zero, which is written "-0". The digits below are made from
    // the absolute value.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return copyOut(first, last, sign + "nan");
    if (std::isinf(value)) return copyOut(first, last, sign + "inf");
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    const int count = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent < 0) {
        // 0.00123 has digits "123" and exponent -3, so two zeros follow the point.
        fixed.append("0.").append(-exponent - 1, '0').append(digits);
    } else if (count <= exponent + 1) {
        // A whole number is written with all its digits, not the shortest padded with zeros.
        char whole[512];
        // The largest double has 309 digits before the point, which fits the buffer.
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = whole;
    } else {
        // 1234.5 has exponent 3: four digits go before the point and "5" after it.
        fixed.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
    }

    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    // 100000 becomes "1e+05", five characters against six, so scientific wins; 10000 ties at five
    // and stays fixed.
    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific.append(".").append(digits, 1);
    scientific.append(exponentText);
    // The shorter form, fixed on a tie.
    return copyOut(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

// `word` must be lower-case letters; setting bit 0x20 folds an upper-case ASCII letter to match.
// The end is tested before each read.
bool startsWithFolded(const char* at, const char* last, const char* word) {
    for (; *word; ++word, ++at)
        if (at == last || (*at | 0x20) != *word) return false;
    return true;
}

// Where the number std::from_chars would read from `first` ends; `first` when there is none.
const char* numberEnd(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    // The longer word goes first, or "infinity" would end after "inf".
    if (startsWithFolded(at, last, "infinity")) return at + 8;
    if (startsWithFolded(at, last, "inf")) return at + 3;
    if (startsWithFolded(at, last, "nan")) {
        at += 3;
        const char* inside = at;
        if (inside != last && *inside == '(') {
            ++inside;
            while (inside != last &&
                   (std::isalnum(static_cast<unsigned char>(*inside)) || *inside == '_'))
                ++inside;
            // Without the closing bracket the number is just "nan", and the bracket is left
            // unread.
            if (inside != last && *inside == ')') return inside + 1;
        }
        return at;
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    bool anyDigit = false;
    while (at != last && isDigit(*at)) ++at, anyDigit = true;
    if (at != last && *at == '.') {
        ++at;
        while (at != last && isDigit(*at)) ++at, anyDigit = true;
    }
    // "5." and ".5" are numbers; a lone "-" or "." is not.
    if (!anyDigit) return first;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        // An exponent counts only with a digit in it: "2e+" ends after the 2.
        if (exponent != last && isDigit(*exponent)) {
            while (exponent != last && isDigit(*exponent)) ++exponent;
            at = exponent;
        }
    }
    return at;
}

template <typename Real>
std::from_chars_result fromChars(const char* first, const char* last, Real& value) {
    const char* end = numberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // The copy supplies the terminator strtof and strtod need, and stops them reading further than
    // numberEnd allowed: "0x10" is read as 0, not as hexadecimal.
    const std::string text(first, end);
    // The C library sets errno on a range error but does not clear it on success, so an old ERANGE
    // would mislead the check below.
    errno = 0;
    const Real read = static_cast<Real>(readBack(text.c_str(), Real{}));
    // Too large, or so small that nothing of it is left: out of range, the value untouched.
    if (errno == ERANGE && (read == 0 || std::isinf(read)))
        return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

}  // namespace

template <typename Real>
std::to_chars_result numberToChars(char* first, char* last, Real value) {
    return toChars(first, last, value);
}

template <typename Real>
std::from_chars_result numberFromChars(const char* first, const char* last, Real& value) {
    return fromChars(first, last, value);
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here.
template std::to_chars_result numberToChars(char*, char*, float);
template std::to_chars_result numberToChars(char*, char*, double);
template std::from_chars_result numberFromChars(const char*, const char*, float&);
template std::from_chars_result numberFromChars(const char*, const char*, double&);

}  // namespace portable

}  // namespace longshot
