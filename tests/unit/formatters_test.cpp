/*
 * Checks the text and numbers returned by the formatting and parsing functions against exact
 * values, mostly at the edges where rounding, units or marks change the result. Tests call the
 * functions directly and share no state, so their order is free. Longer input lists are tables
 * walked by a loop.
 */
#include "probes/formatters.h"

#include <gtest/gtest.h>

#include <vector>

namespace rediri {
namespace {

TEST(Humanizer, ChangesUnitAtEachPowerOf1024AndRoundsHalvesToEven)
{
    // The unit is picked before rounding, so 1048575 stays in Kb and prints as 1024.00. The ties
    // 1.125 and 1.375 become 1.12 and 1.38. Gb is the largest unit.
    const std::vector<std::pair<Number, std::string>> cases{
        {-5, "-5 bytes"},
        {512.5, "512.5 bytes"},
        {1023, "1023 bytes"},
        {1024, "1.00 Kb"},
        {1152, "1.12 Kb"},
        {1408, "1.38 Kb"},
        {1048575, "1024.00 Kb"},
        {1048576, "1.00 Mb"},
        {1073741823, "1024.00 Mb"},
        {1073741824, "1.00 Gb"},
        {Integer{5} << 40, "5120.00 Gb"},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(Humanizer(size), expected);

    EXPECT_EQ(Humanizer(1023, true), "1023 bytes");
    EXPECT_EQ(Humanizer(2048.0, true), "2.00 Kb (2048.0 bytes)");
}

TEST(PonPorcen, FillsACellForEachTenthBegun)
{
    // An empty cell is two spaces, a filled one a single underscore. The bar stops at 0 and 10
    // cells, the printed number does not.
    EXPECT_EQ(ponPorcen(-5), "|                    | -5%");
    EXPECT_EQ(ponPorcen(33.3), "|____            | 33.3%");
    EXPECT_EQ(ponPorcen(40), "|____            | 40%");
    EXPECT_EQ(ponPorcen(41), "|_____          | 41%");
    EXPECT_EQ(ponPorcen(150), "|__________| 150%");
}

TEST(DevStrTm, EndsAtTheEndMarkOrTheNextStartMark)
{
    EXPECT_EQ(devStrTm("key=val;rest", "key=", ";"), "val");
    EXPECT_EQ(devStrTm("key=val", "key=", ";"), "val");
    EXPECT_EQ(devStrTm("key=val;x", "key=", ""), "val;x");
    EXPECT_EQ(devStrTm("a=1 a=2;", "a=", ";"), "1 ");
    EXPECT_EQ(devStrTm("none", "key=", ";"), "");
    EXPECT_EQ(devStrTm("abc", "", "x"), "");
}

TEST(Devchfr, FindsTheChannelOfTheRoundedFrequency)
{
    // 473.5 and 474.5 both round to 474, channel 21, but 475.5 rounds to 476, which is no
    // channel's frequency.
    const std::vector<std::pair<Number, Value>> cases{
        {473.5, 21}, {474.5, 21}, {475.5, "NA"}, {490.25, 23},
        {858, 69},   {866, "NA"}, {466, "NA"},   {1e300, "NA"},
    };
    for (const auto& [megahertz, expected] : cases)
        EXPECT_EQ(devchfr(megahertz), expected) << numberText(megahertz);
}

TEST(Normalizatam, KnowsFourCapitalLetters)
{
    // Results are in megabytes: 1e3K is 1000 / 1024. Without a capital unit letter the result is
    // 0, not an exception.
    const std::vector<std::pair<std::string, double>> cases{
        {"1e3K", 0.9765625}, {" 3M ", 3}, {"0.5G", 512}, {"1.5T", 1572864}, {"100", 0}, {"12k", 0},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(normalizatam(size), expected) << size;

    EXPECT_THROW(normalizatam("abcM"), std::invalid_argument);
    EXPECT_THROW(normalizatam("1M2K"), std::invalid_argument);
}

} // namespace
} // namespace rediri
