#include "base/command_line.h"
#include "base/number.h"
#include "base/text.h"
#include "base/unicode.h"
#include "base/value.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace rediri {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::pair<std::string, std::string>>;

TEST(Unicode, BytesThatAreNotUtf8BecomeOneMarkForEachBrokenSequence)
{
    const Texts cases{
        {"añ€😀", "añ€😀"},
        {"caf\xE9 au lait", "caf? au lait"},
        {"\xE2\x82", "?"},            // cut short
        {"\xF0\x9F\x98x", "?x"},      // cut short by the next character
        {"\xC0\xAF", "??"},           // overlong
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(textFromBytes(bytes), replaced(expected, "?", "\uFFFD"));
}

TEST(Unicode, ANameKeepsEveryByte)
{
    for (const std::string bytes : {"Películas",
                                    "Pel\xED"
                                    "culas\xFF",
                                    "\xED\xB3\xA9", "\xE2\x82"})
        EXPECT_EQ(toBytes(nameFromBytes(bytes)), bytes);
    EXPECT_EQ(drawable(nameFromBytes("caf\xE9")), "caf\uFFFD");
}

TEST(Unicode, LengthsAndCutsCountCodePoints)
{
    EXPECT_EQ(characterCount("añ€😀"), 4U);
    EXPECT_EQ(characters("añ€😀", 1, 2), "ñ€");
    EXPECT_EQ(characters("añ", 4, 2), "");
    EXPECT_EQ(withoutLastCharacters("añ€😀", 2), "añ");
    EXPECT_EQ(withoutLastCharacters("añ", 9), "");
}

TEST(Text, SplitsAtUnicodeWhiteSpaceAndAtLineFeeds)
{
    EXPECT_THAT(words(" a\t\u00A0bà\x1C c\n"), ElementsAre("a", "bà", "c"));
    EXPECT_EQ(trimmed("\u3000\r à \u0085"), "à");
    EXPECT_THAT(lines("a\r\n\nb"), ElementsAre("a\r\n", "\n", "b"));
}

TEST(Text, ReplacesInOnePass)
{
    EXPECT_EQ(replaced("K KK", "K", "KB"), "KB KBKB");
    EXPECT_EQ(withFewerBlanks("a" + std::string(10, ' ') + "b\t\t"), "a b\t\t");
    EXPECT_EQ(withFewerBlanks("a" + std::string(11, ' ') + "b"), "a  b");
}

TEST(Number, RealsPrintAsTheHostsRuntimePrintsThem)
{
    const std::vector<std::pair<double, std::string>> cases{
        {90, "90.0"},    {5420.0 / 60, "90.33333333333333"},
        {-0.0, "-0.0"},  {100000, "100000.0"},
        {1e16, "1e+16"}, {0.0001, "0.0001"},
        {1e-5, "1e-05"}, {-HUGE_VAL, "-inf"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(realText(value), expected);
}

TEST(Number, ReadsOnlyWhatIsANumberFromEndToEnd)
{
    EXPECT_EQ(parseInteger(" +5000000000\n"), 5'000'000'000);
    EXPECT_EQ(parseReal("-.5e1 "), -5);
    for (const char* text : {"", "4 5", "45.5", "+-1", "0x10"})
        EXPECT_THROW(parseInteger(text), std::invalid_argument) << text;
    for (const char* text : {"474 MHz", "nan", "inf", "1,5"})
        EXPECT_THROW(parseReal(text), std::invalid_argument) << text;
}

TEST(Number, NothingWrapsAround)
{
    constexpr Integer largest = std::numeric_limits<Integer>::max();
    EXPECT_THROW(parseInteger("9223372036854775808"), std::overflow_error);
    EXPECT_THROW(sum(largest, 1), std::overflow_error);
    EXPECT_THROW(difference(-2, largest), std::overflow_error);
    EXPECT_THROW(product(largest / 1000, 1024), std::overflow_error);
    EXPECT_THROW(truncated(1e19), std::overflow_error);
    EXPECT_THROW(truncated(NAN), std::invalid_argument);
}

TEST(Value, FillsPlaceholdersOnlyWhenTheyMatch)
{
    EXPECT_EQ(filledIn("%s, %d%%", {"100%s", 2.9}), "100%s, 2%");
    for (const char* format : {"none", "%s %s", "%d", "%q", "%s%"})
        EXPECT_THROW(filledIn(format, {"7"}), std::invalid_argument) << format;
}

TEST(CommandLine, QuotesAsAShellDoesAndExpandsNothing)
{
    const std::vector<std::pair<std::string, std::vector<Command>>> cases{
        {" ifconfig  eth0 | grep HWaddr\n", {{"ifconfig", "eth0"}, {"grep", "HWaddr"}}},
        {"ls|wc a |b | ", {{"ls|wc", "a", "|b", "|"}}},
        {"echo *.log $HOME ~ > #f;", {{"echo", "*.log", "$HOME", "~", ">", "#f;"}}},
        {R"(echo 'x\ y'"z" '' a\ b)", {{"echo", R"(x\ yz)", "", "a b"}}},
        {R"(echo "\"\\\n'")", {{"echo", R"("\\n')"}}},
        {"echo a\vb", {{"echo", "a\vb"}}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(parsePipeline(line), expected);

    for (const char* line : {"", "ls | | wc", "echo 'a| b'", "echo \"a", "echo a\\"})
        EXPECT_THROW(parsePipeline(line), std::invalid_argument) << line;
}

} // namespace
} // namespace rediri
