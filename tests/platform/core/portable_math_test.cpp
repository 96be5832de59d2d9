/*
 * Holds the engine's own float functions to three standards. Sweeps over ranges allow an error of
 * one unit in the last place against the C library's double precision, a table of edge cases
 * demands equal values and signs, and a last table demands exact bits. The sweeps measure
 * accuracy, while the bits catch a platform that rounds differently yet stays within the
 * tolerance.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace {

/// How many floats lie between the two.
int64_t UnitsApart(float a, float b) {
    // Maps the bits to integers that rise with the value. Negative floats have bits that run
    // backwards, so they are mirrored: -0 becomes 0, the same as +0, and the next float below
    // becomes -1. The 64 bits keep the later difference from overflowing.
    const auto ordered = [](float value) {
        const auto bits = static_cast<int64_t>(std::bit_cast<int32_t>(value));
        return bits < 0 ? std::numeric_limits<int32_t>::min() - bits : bits;
    };
    return std::abs(ordered(a) - ordered(b));
}

/// Within a unit in the last place of the correctly rounded value, which the C library's double precision gives.
template <class Ours, class Theirs>
void ExpectWithinAUnit(const char* name, float from, float to, Ours ours, Theirs theirs) {
    constexpr int kSteps = 20000;
    // Takes 20001 evenly spaced samples, both ends included.
    for (int i = 0; i <= kSteps; ++i) {
        const float x = from + (to - from) * static_cast<float>(i) / kSteps;
        // Computed in double precision and only then rounded, so that the reference adds almost no
        // error of its own.
        const auto exact = static_cast<float>(theirs(static_cast<double>(x)));
        ASSERT_LE(UnitsApart(ours(x), exact), 1) << name << "(" << x << ") = " << ours(x) << ", not " << exact;
    }
}

TEST(PortableMath, EachFunctionIsWithinAUnitOfTheTrueValue) {
    ExpectWithinAUnit("Sin", -50.0f, 50.0f, math::Sin, [](double x) { return std::sin(x); });
    ExpectWithinAUnit("Cos", -50.0f, 50.0f, math::Cos, [](double x) { return std::cos(x); });
    // The wide sweep above moves in steps of 0.005 and hardly touches the small values, where a
    // unit in the last place is tiny. This one moves in steps of 0.0000001.
    ExpectWithinAUnit("Sin", -1e-3f, 1e-3f, math::Sin, [](double x) { return std::sin(x); });
    ExpectWithinAUnit("Tan", -1.5f, 1.5f, math::Tan, [](double x) { return std::tan(x); });
    ExpectWithinAUnit("Acos", -1.0f, 1.0f, math::Acos, [](double x) { return std::acos(x); });
    ExpectWithinAUnit("Exp2", -30.0f, 30.0f, math::Exp2, [](double x) { return std::exp2(x); });
    ExpectWithinAUnit("Cbrt", -1000.0f, 1000.0f, math::Cbrt, [](double x) { return std::cbrt(x); });
    // One argument is held while x crosses from negative to positive, so the sweep meets each
    // quadrant and, at its middle sample, x = 0 itself.
    for (const float y : {-3.0f, -0.5f, -1e-4f, 0.0f, 1e-4f, 0.7f, 5.0f}) {
        ExpectWithinAUnit(
            "Atan2", -10.0f, 10.0f, [y](float x) { return math::Atan2(y, x); },
            [y](double x) { return std::atan2(static_cast<double>(y), x); });
        ExpectWithinAUnit(
            "Hypot", -10.0f, 10.0f, [y](float x) { return math::Hypot(x, y); },
            [y](double x) { return std::hypot(x, static_cast<double>(y)); });
    }
    // The base starts above 0, since a negative power of 0 is infinite and the edge cases cover
    // that. The powers include roots, a reciprocal and whole numbers.
    for (const float power : {-2.0f, 0.5f, 1.0f / 2.4f, 2.2f, 3.0f}) {
        ExpectWithinAUnit(
            "Pow", 0.001f, 50.0f, [power](float x) { return math::Pow(x, power); },
            [power](double x) { return std::pow(x, static_cast<double>(power)); });
    }
}

TEST(PortableMath, EdgesAreThoseOfTheCLibrary) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Here a result must be exact. For example, Exp2(200) lies beyond the largest float and gives
    // infinity, Exp2(-200) lies below the smallest and gives 0, and a negative base is allowed as
    // long as the power is whole.
    const struct {
        float ours;
        float theirs;
    } cases[] = {
        {math::Sin(0.0f), 0.0f},
        {math::Sin(-0.0f), -0.0f},
        {math::Cos(0.0f), 1.0f},
        {math::Atan2(0.0f, 1.0f), 0.0f},
        {math::Atan2(0.0f, -1.0f), std::atan2(0.0f, -1.0f)},
        {math::Atan2(-0.0f, -1.0f), std::atan2(-0.0f, -1.0f)},
        {math::Atan2(1.0f, 0.0f), std::atan2(1.0f, 0.0f)},
        {math::Atan2(-1.0f, 0.0f), std::atan2(-1.0f, 0.0f)},
        {math::Atan2(kInfinity, kInfinity), std::atan2(kInfinity, kInfinity)},
        {math::Atan2(1.0f, -kInfinity), std::atan2(1.0f, -kInfinity)},
        {math::Acos(1.0f), 0.0f},
        {math::Acos(-1.0f), std::acos(-1.0f)},
        {math::Exp2(10.0f), 1024.0f},
        {math::Exp2(-1.0f), 0.5f},
        {math::Exp2(200.0f), kInfinity},
        {math::Exp2(-200.0f), 0.0f},
        {math::Pow(2.0f, 10.0f), 1024.0f},
        {math::Pow(-2.0f, 3.0f), -8.0f},
        {math::Pow(-2.0f, 2.0f), 4.0f},
        {math::Pow(0.0f, 2.0f), 0.0f},
        {math::Pow(0.0f, -1.0f), kInfinity},
        {math::Pow(5.0f, 0.0f), 1.0f},
        {math::Cbrt(27.0f), 3.0f},
        {math::Cbrt(-8.0f), -2.0f},
        {math::Hypot(3.0f, 4.0f), 5.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].ours, cases[i].theirs) << "case " << i;
        // Equality holds between 0 and -0, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(cases[i].ours), std::signbit(cases[i].theirs)) << "case " << i;
    }
    // A result that is not a number equals nothing, itself included, so these cases cannot stand
    // in the table.
    EXPECT_TRUE(std::isnan(math::Pow(-2.0f, 0.5f)));
    EXPECT_TRUE(std::isnan(math::Acos(1.5f)));
    EXPECT_TRUE(std::isnan(math::Sin(kInfinity)));
    EXPECT_TRUE(std::isnan(math::Atan2(std::nanf(""), 1.0f)));
}

// The bits themselves, which every platform must give: the true values, rounded to the nearest float.
TEST(PortableMath, GiveTheSameBitsEverywhere) {
    const struct {
        float value;
        uint32_t bits;
    } cases[] = {
        {math::Sin(0.3f), 0x3e974e6d},          {math::Cos(2.0f), 0xbed51133},   {math::Sin(1000.0f), 0x3f53ae61},
        {math::Atan2(0.3f, -0.7f), 0x402f261b}, {math::Exp2(0.37f), 0x3fa56bd1}, {math::Pow(0.8f, 2.2f), 0x3f1cb055},
        {math::Cbrt(0.4f), 0x3f3c9f57},         {math::Acos(0.1f), 0x3fbc3d91},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Compared as integers, so that even one unit of difference fails. The message prints the
        // bits that were found, in the form used by the table.
        EXPECT_EQ(std::bit_cast<uint32_t>(cases[i].value), cases[i].bits)
            << "case " << i << ": " << std::hex << std::bit_cast<uint32_t>(cases[i].value);
    }
}

}  // namespace
