#pragma once

// The few C++20 library pieces that the WebAssembly toolchain's libc++ (13) lacks, under names of
// our own. Where the standard library has them (every desktop build) these are the standard ones;
// the stand-ins are compiled everywhere, so the desktop tests hold them to the standard's answers.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#if __has_include(<bit>)
#include <bit>
#endif

namespace tint {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
#endif

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

namespace stand_in {

template <class T>
T parse(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

// std::from_chars of a float or double in the general format, through strtod, which also takes
// leading blanks, a '+' and hexadecimal: from_chars takes none of them.
template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    bool refused = digits == last || *digits == ' ' || (*digits >= '\t' && *digits <= '\r') || *digits == '+' ||
                   *digits == '-';
    if (refused) return {first, std::errc::invalid_argument};
    bool hexadecimal = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    std::string text(first, hexadecimal ? digits + 1 : last);  // "0x1" is a 0; strtod needs its end marked
    char* end = nullptr;
    int savedErrno = errno;
    errno = 0;
    T parsed = parse<T>(text.c_str(), &end);
    bool outOfRange = errno == ERANGE && (std::isinf(parsed) || parsed == 0);  // overflow, underflow to 0
    errno = savedErrno;
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (outOfRange) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

// std::to_chars of a float or double without a format: the fewest digits that read back as the
// same value, written fixed or in scientific form, whichever is shorter (fixed on a tie).
template <class T>
std::to_chars_result toChars(char* first, char* last, T value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        char buffer[64];
        int precision = 0;  // digits after the first; printf rounds to the nearest such number
        for (;; ++precision) {
            std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
            if (parse<T>(buffer, nullptr) == value) break;
        }
        std::string scientific = buffer;  // [-]d[.ddd]e±XX
        std::size_t e = scientific.find('e');
        int exponent = std::atoi(scientific.c_str() + e + 1);
        std::string digits;
        for (std::size_t i = 0; i < e; ++i)
            if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        std::string sign = value < 0 ? "-" : "";
        std::string mantissa = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        std::string shortScientific = sign + mantissa + exponentText;
        std::string fixed = sign;
        int n = static_cast<int>(digits.size());
        if (exponent < 0)
            fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        else if (n <= exponent + 1) {
            // A whole number: its exact digits, as long as the shortest ones padded with zeros
            // and nearer to the value.
            std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(static_cast<double>(value)));
            fixed += buffer;
        }
        else
            fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                     digits.substr(static_cast<std::size_t>(exponent + 1));
        text = fixed.size() <= shortScientific.size() ? fixed : shortScientific;
    }
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    for (char c : text) *first++ = c;
    return {first, std::errc()};
}

}  // namespace stand_in

// std::from_chars for every type it parses; floats in the general format, "C" locale.
template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>)
        return stand_in::fromChars(first, last, value);
    else
#endif
        return std::from_chars(first, last, value);
}

// std::to_chars for every type it writes; floats as the shortest text that reads back the same.
template <class T>
std::to_chars_result toChars(char* first, char* last, T value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>)
        return stand_in::toChars(first, last, value);
    else
#endif
        return std::to_chars(first, last, value);
}

}  // namespace tint
