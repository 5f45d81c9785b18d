/*
 * Checks the rows and text built from the output of free, partition sizes, resolver files and
 * tuner parameters. Small helpers prepare the input or shorten the result, so that a case fits on
 * a line or two: memoryTable passes parsed rows through summary, expectNameServers runs a table of
 * cases, and transponderWith completes a partial parameter list. Expected strings are compared
 * whole, so spacing, line ends and rounding count as behaviour.
 */
#include "base/text.h"
#include "lists/memory_table.h"
#include "lists/name_servers.h"
#include "lists/storage.h"
#include "lists/tuner_rows.h"

#include <gmock/gmock.h>

namespace rediri {
namespace {

using host::Tuning;
using testing::ElementsAre;
using testing::IsEmpty;

std::string summary(const DetailRow& row)
{
    return row.texto1 + "|" + row.texto2.value() + "|" + row.texto3.value() + "|" +
           row.texto4.value() + "|" + row.texto5.value() + "|icon " + textForm(row.imagen1) +
           "|bar " + numberText(row.progreso.value());
}

std::vector<std::string> memoryTable(const std::string& body)
{
    std::vector<std::string> rows;
    // The first line takes the place of the header that free prints and must not count: if it did,
    // a total of 8.00 Kb below would become 9.00 Kb.
    for (const DetailRow& row : memoryRows("Mem: 1 1 1\n" + body))
        rows.push_back(summary(row));
    return rows;
}

TEST(MemoryTable, CountsTheCacheAsUsedAndAddsTotals)
{
    // Used is 160052 + 226884 = 386936 Kb, or 377.87 Mb, which is 38% of 1010572 Kb.
    EXPECT_THAT(
        memoryTable("Mem: 1010572 160052 623636 4448 226884 795052\nSwap: 0 0 0\n"),
        ElementsAre("Ram memory - Cache: 221.57 Mb |Size 986.89 Mb|Used 377.87 Mb|Free 609.02 "
                    "Mb|38%|icon 4|bar 38",
                    "Swap memory|Size 0 bytes|Used 0 bytes|Free 0 bytes|0%|icon 3|bar 0",
                    "Total memory|Size 986.89 Mb|Used 377.87 Mb|Free 609.02 Mb|38%|icon 6|bar 38"));
}

TEST(MemoryTable, DoesNotCountTheBuffersOfAnOlderFreeTwice)
{
    // Used and free already make up the size, 90 + 10 = 100, so the cache of 30 is not added
    // again. The Total line supplies the last row itself: adding it to Mem would give 300, not
    // 200.
    EXPECT_THAT(
        memoryTable("Mem: 100 90 10 0 30\n-/+ buffers: 60 40\nTotal: 200 100 100"),
        ElementsAre("Ram memory - Cache: 30.00 Kb |Size 100.00 Kb|Used 90.00 Kb|Free 10.00 "
                    "Kb|90%|icon 4|bar 90",
                    "Total memory|Size 200.00 Kb|Used 100.00 Kb|Free 100.00 Kb|50%|icon 6|bar 50"));
}

TEST(MemoryTable, SkipsUnsoundLinesButKeepsWhatTheyAddedToTheTotals)
{
    // Low keeps its row without a cache figure. High lacks a column and gets no row, yet its 4 and
    // 3 make the totals 8 and 4. Huge adds nothing: its size in bytes would not fit in 64 bits.
    EXPECT_THAT(
        memoryTable("\nLow: 4 1 3 0 none\nHigh: 4 3\nHuge: 99999999999999999 1 1\n"),
        ElementsAre("Low|Size 4.00 Kb|Used 1.00 Kb|Free 3.00 Kb|25%|icon 9|bar 25",
                    "Total memory|Size 8.00 Kb|Used 4.00 Kb|Free 3.00 Kb|50%|icon 6|bar 50"));
    EXPECT_THAT(memoryTable(""), IsEmpty());
}

TEST(Storage, LeavesTheReserveOutOfBothUsedAndFree)
{
    constexpr Integer block = 4096;
    // The sizes are total, free and available bytes. Used is total minus free, 44,190,646 blocks
    // or 168.57 Gb, while the free text shows what is available. The percentage is taken of the
    // whole size, hence 18; used against used plus available would give 19.
    const DetailRow row = partitionRow(
        "Hard disk", "/media/hdd", {244'190'646 * block, 200'000'000 * block, 187'500'000 * block});
    EXPECT_EQ(
        summary(row),
        "Hard disk - /media/hdd|Size 931.51 Gb|Used 168.57 Gb|715.26 Gb Frees|18%|icon 1|bar 18");
    EXPECT_EQ(row.ruta, "/media/hdd//");

    // With nothing available, the free count of 1 is shown instead. 99.9% is cut to 99, so a
    // partition with a byte left does not read as full.
    EXPECT_EQ(
        summary(partitionRow("Stick", "/media/usb2", {1000, 1, 0})),
        "USB Stick - /media/usb2|Size 1000 bytes|Used 999 bytes|1 bytes Frees|99%|icon 2|bar 99");
    // A size of zero must give 0% rather than a division by zero.
    EXPECT_EQ(partitionRow("Empty", "/", {0, 0, 0}).texto5, "0%");
}

TEST(Storage, PicksTheIconByMountPoint)
{
    // /media/cf has to match exactly, since /media/cf2 gets the general icon 3, whereas
    // /media/hdd2 still counts as a hard disk.
    const std::vector<std::pair<std::string, Integer>> cases{
        {"/", 0},          {"/media/cf", 0}, {"/media/cf2", 3},   {"/dev/hda1", 0},
        {"/dev/hdb1", 1},  {"/dev/sda1", 2}, {"/autofs/sdb1", 2}, {"/media/hdd2", 1},
        {"/media/net", 3},
    };
    for (const auto& [mountPoint, expected] : cases)
        EXPECT_EQ(partitionRow("", mountPoint, {}).imagen1, Value{expected}) << mountPoint;
}

TEST(Storage, AnEmptyDescriptionIsNotTheCataloguesHeader)
{
    // Gettext answers an empty message with the catalogue's header, so an empty description has to
    // come back without being looked up.
    EXPECT_EQ(partitionDescription(""), "");
}

struct NameServerCase {
    Value mode;
    std::string file;
    std::string expected; // P: primary, S: secondary, F: preferred
    // Most cases rely on this default, which names the same two servers as a and b but in the
    // bracketed form of a printed list.
    std::vector<std::string> hostServers{"[192, 0, 2, 1]", "[198, 51, 100, 2]"};
};

void expectNameServers(const std::vector<NameServerCase>& cases)
{
    for (const auto& [mode, file, expected, hostServers] : cases) {
        // Only the labels are shortened. Line ends stay as produced, so a primary without one runs
        // straight into the S of the secondary.
        const std::string shortened = replaced(nameServerLines({mode, hostServers, file}),
                                               {{"        Primary DNS-> ", "P"},
                                                {"        Secondary DNS-> ", "S"},
                                                {"        Prefer IPv4: DNS -> ", "F"}});
        EXPECT_EQ(shortened, expected) << "mode " << textForm(mode) << "\n" << file;
    }
}

// Each constant ends its own line, so adding them up gives a resolver file with the servers in
// that order.
const std::string a = "nameserver 192.0.2.1\n";
const std::string b = "nameserver 198.51.100.2\n";
const std::string c = "nameserver 203.0.113.3\n";
const std::string six = "nameserver 2001:db8::1\n";

TEST(NameServers, FollowTheModeAndTheShapeOfTheFile)
{
    // The same servers in another order or number can change the result: two IPv6 lines after a
    // and b bring out the preferred form in mode 0. A host address may also appear still in
    // brackets.
    expectNameServers({
        {0, a + b, "P192.0.2.1\nS198.51.100.2"},
        {0, b + six, "P198.51.100.2S2001:db8::1\n"},
        {0, six + a + b, "P198.51.100.2S2001:db8::1\n"},
        {0, a + b + six + six, "F192.0.2.1\nF198.51.100.2\nS2001:db8::1\n"},
        {1, a + six + b, "P192.0.2.1\nS198.51.100.2"},
        {1, six + six + b + a, "P[192, 0, 2, 1]S198.51.100.2\n"},
        {2, b + a, "P192.0.2.1\nS198.51.100.2"},
        {2, six + a + b, "P198.51.100.2S192.0.2.1\n"},
        {3, a + b, "P[192, 0, 2, 1]S198.51.100.2"},
        {3, a + b + six, "P192.0.2.1\nS198.51.100.2\n", {"192.0.2.1"}},
    });
}

TEST(NameServers, AreNotSwayedByOtherLines)
{
    // A missing secondary shows as 0.0.0.0. The colons in 10:00 must not pass for an IPv6 address,
    // and a commented-out or empty nameserver line is no server.
    expectNameServers({
        {0, "domain lan\nsearch lan\n" + a, "P192.0.2.1\nS0.0.0.0", {"[192, 0, 2, 1]"}},
        {0, a + b + "search lan\n", "P192.0.2.1\nS198.51.100.2"},
        {0, "# written at 10:00\n" + a, "P192.0.2.1\nS0.0.0.0", {"[192, 0, 2, 1]"}},
        {3, "search lan\n#" + a + "nameserver \n", ""},
    });
}

TEST(NameServers, AreTheFilesFirstTwoWhereTheModeWouldMislead)
{
    // In this fallback both lines end with a newline and the addresses come from the file,
    // whatever the host reports. Repeats are skipped even when spacing, a carriage return or a
    // trailing remark differs.
    const std::string aThenSix = "P192.0.2.1\nS2001:db8::1\n";
    const std::string aThenB = "P192.0.2.1\nS198.51.100.2\n";
    expectNameServers({
        // No line at all.
        {1, a + b, aThenB},
        {1, a + b + c + a, aThenB},
        {5, a + b, aThenB},
        {Absent{}, a, "P192.0.2.1\n"},
        // No primary server, or one that is not the file's.
        {3, six, "P2001:db8::1\n"},
        {3, a + six, aThenSix},
        {3, a, "P192.0.2.1\n", {}},
        {0, a + six, aThenSix},
        // One server twice, in whatever form.
        {0, a + six, aThenSix, {"[192, 0, 2, 1]", "2001:db8::1"}},
        {1, a + b + six + six, aThenB},
        {0, a + "nameserver  192.0.2.1\r\n" + b + c, aThenB},
        {0, a + "nameserver 192.0.2.1 # again\n" + b + c, aThenB},
        // One server of several.
        {0, a + b + c, aThenB},
        {2, a + six, aThenSix, {"[192, 0, 2, 1]"}},
    });
}

host::Transponder transponderWith(host::Transponder parameters)
{
    // The defaults go after the given parameters, so a given value wins because the first entry
    // for a key is the one used. The loop relies on the keys running from 0 to Hierarchy without
    // gaps.
    for (int key = 0; key <= static_cast<int>(Tuning::Hierarchy); ++key) {
        if (Tuning{key} != Tuning::Pilot)
            parameters.emplace_back(Tuning{key}, 3);
    }
    return parameters;
}

TEST(TunerRows, GiveATerrestrialFrequencyInBothUnitsAndAsAChannel)
{
    struct Case {
        Value frequency;
        Value expected;
        Value channel;
    };
    // Text with a decimal comma and a unit is accepted as well as a number. Ties go to the even
    // MHz, 177.5 to 178 and 184.5 to 184, while the Khz figure keeps the fraction.
    const std::vector<Case> cases{
        {474, "474 MHz (474000 Khz)", "21"},   {"858,166 MHz", "858 MHz (858166 Khz)", "69"},
        {177.5, "178 MHz (177500 Khz)", "NA"}, {184.5, "184 MHz (184500 Khz)", "NA"},
        {50, "50 MHz (50000 Khz)", "NA"},
    };
    for (const auto& [frequency, expected, channel] : cases) {
        const auto rows = tunerRows("DVB-T2", transponderWith({{Tuning::Frequency, frequency}}));
        EXPECT_EQ(rows.at(2).value, expected);
        EXPECT_EQ(rows.at(3).value, channel);
    }
}

TEST(TunerRows, NeedEveryParameterButThoseOfDvbS2)
{
    // Tuner number 3 becomes the letter D, character 65 + 3. By the same sum -66 gives -1, which
    // is no character, so it throws. With only Pilot absent, DVB-S2 yields an empty list instead
    // of an exception.
    const auto rows = tunerRows("DVB-S", transponderWith({}));
    EXPECT_EQ(rows.at(0).value, Value{"D"});
    EXPECT_EQ(rows.at(8).value, Value{});

    EXPECT_THAT(tunerRows("DVB-S2", transponderWith({})), IsEmpty());
    EXPECT_ANY_THROW(tunerRows("DVB-C", {{Tuning::TunerNumber, 0}}));
    EXPECT_ANY_THROW(tunerRows("DVB-C", transponderWith({{Tuning::TunerNumber, -66}})));
    EXPECT_ANY_THROW(tunerRows("DVB-T", transponderWith({{Tuning::Frequency, "nan"}})));
}

} // namespace
} // namespace rediri
