// The browser build parses and writes floats through the stand-ins of platform/compat/StdCompat.h
// (its libc++ has no floating from_chars or to_chars); they must answer as the standard does here,
// or stored preferences and level numbers would read differently in the two builds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/compat/StdCompat.h"

namespace {

// `Bits` is the unsigned integer of T's size. Values are compared by bit pattern because == would
// take -0 for 0 and would never accept a NaN.
template <class T, class Bits>
void expectSameAsStandard(T value) {
    // Ample room: the longest shortest-form double, such as -2.2250738585072014e-308, takes 24
    // characters.
    char ours[64], theirs[64];
    auto a = tint::stand_in::toChars(ours, ours + sizeof ours, value);
    auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
    std::string text(theirs, b.ptr);
    ASSERT_EQ(std::string(ours, a.ptr), text);
    T readOurs{}, readTheirs{};
    auto ra = tint::stand_in::fromChars(text.data(), text.data() + text.size(), readOurs);
    auto rb = std::from_chars(text.data(), text.data() + text.size(), readTheirs);
    ASSERT_EQ(ra.ec, rb.ec) << text;
    ASSERT_EQ(ra.ptr, rb.ptr) << text;
    ASSERT_EQ(tint::bit_cast<Bits>(readOurs), tint::bit_cast<Bits>(readTheirs)) << text;
}

TEST(StdCompat, FloatsWriteAndReadAsTheStandardLibraryDoes) {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(30);
    for (int i = 0; i < 50000; ++i) {
        // Random bits rather than random numbers reach every exponent, and with it subnormals,
        // infinities and NaNs.
        auto bits32 = static_cast<std::uint32_t>(random());
        float f;
        std::memcpy(&f, &bits32, sizeof f);
        expectSameAsStandard<float, std::uint32_t>(f);
        std::uint64_t bits64 = random();
        double d;
        std::memcpy(&d, &bits64, sizeof d);
        expectSameAsStandard<double, std::uint64_t>(d);
    }
    // Includes values near the switch of notation: 1e5 is written "1e+05", being shorter than
    // "100000", while 123456 stays plain.
    for (float f : {0.f, -0.f, 1.f, 100.f, 1e5f, 123456.f, 1e7f, 3e10f, 0.001f, 1e-4f, 1e-5f, 0.1f, 0.3f, 1e38f,
                    1e-45f, 16777216.f, 0.5f})
        expectSameAsStandard<float, std::uint32_t>(f);
    // Products such as 3 * 0.05 are inexact and need up to 17 digits, here 0.15000000000000002.
    for (int i = -1000; i < 1000; ++i) expectSameAsStandard<double, std::uint64_t>(i * 0.05);
}

TEST(StdCompat, TextsTheStandardRefusesOrCutsShortAreTreatedAlike) {
    for (std::string text : {" 1", "+1", "0x10", "", "-", "1e", "1e5x", "inf", "-inf", "nan", "1e40", "1e-50",
                             "..1", ".5", "5.", "-.5", "1e-40", "3.4028236e38", "0X", "1e+", "infinity", "-0"}) {
        // The 7 is a marker: from_chars leaves its target untouched on failure, so it must still
        // be there after a refused text.
        float ours = 7, theirs = 7;
        auto a = tint::stand_in::fromChars(text.data(), text.data() + text.size(), ours);
        auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
        EXPECT_EQ(a.ec, b.ec) << "'" << text << "'";
        EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << "'" << text << "'";
        // `ours == ours` is false for a NaN only, which could never pass the comparison below.
        if (a.ec == std::errc() && ours == ours) {
            EXPECT_EQ(ours, theirs) << "'" << text << "'";
        } else if (a.ec != std::errc()) {
            EXPECT_EQ(ours, 7) << "'" << text << "'";
        }
    }
}

}  // namespace
