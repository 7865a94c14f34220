// The memory lines of the about box and the reading of the system's memory status.

#include "AboutTexts.h"
#include "MemoryStatus.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One row: the byte count, the separator the locale would give, and the whole expected line.
// `name` becomes the test's name through the generator lambda.
struct PhysicalMemoryCase {
    const char* name;
    quint64 totalBytes;
    QString separator;
    QString expected;
};

class PhysicalMemoryTextTest : public testing::TestWithParam<PhysicalMemoryCase> {};

// Bytes become kilobytes at 1024 each, rounded half up, then grouped by threes with the given
// separator; 536870912 bytes is 524288 Ko.
TEST_P(PhysicalMemoryTextTest, WritesKilobytesGroupedByThousands)
{
    const PhysicalMemoryCase& row = GetParam();
    EXPECT_EQ(PhysicalMemoryText(row.totalBytes, row.separator), row.expected);
}

// The common start of every expected line; each row adds only the number and the unit.
const QString kPrefix = QStringLiteral("Mémoire physique totale : ");

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicalMemoryTextTest,
    testing::Values(
        PhysicalMemoryCase{"HalfAGibibyteFrenchSpace", 536870912, QStringLiteral("\u00a0"),
                           kPrefix + QStringLiteral("524\u00a0288 Ko")},
        PhysicalMemoryCase{"HalfAGibibyteComma", 536870912, QStringLiteral(","), kPrefix + QStringLiteral("524,288 Ko")},
        PhysicalMemoryCase{"NoSeparatorInLocale", 536870912, QString(), kPrefix + QStringLiteral("524288 Ko")},
        PhysicalMemoryCase{"SixteenGibibytesTwoGroups", 17179869184ULL, QStringLiteral("."),
                           kPrefix + QStringLiteral("16.777.216 Ko")},
        PhysicalMemoryCase{"ExactlyOneThousand", 1000 * 1024, QStringLiteral(" "), kPrefix + QStringLiteral("1 000 Ko")},
        PhysicalMemoryCase{"BelowOneThousandNoSeparator", 999 * 1024, QStringLiteral(" "),
                           kPrefix + QStringLiteral("999 Ko")},
        PhysicalMemoryCase{"JustBelowHalfRoundsDown", 1024 + 511, QStringLiteral(" "), kPrefix + QStringLiteral("1 Ko")},
        PhysicalMemoryCase{"HalfRoundsUp", 1024 + 512, QStringLiteral(" "), kPrefix + QStringLiteral("2 Ko")},
        PhysicalMemoryCase{"HalfRoundsUpAcrossAGroup", 999 * 1024 + 512, QStringLiteral(" "),
                           kPrefix + QStringLiteral("1 000 Ko")},
        // "#,###" has no mandatory digit, so a zero writes no digit at all.
        PhysicalMemoryCase{"ZeroWritesNoDigit", 0, QStringLiteral(" "), kPrefix + QStringLiteral(" Ko")}),
    [](const testing::TestParamInfo<PhysicalMemoryCase>& row) { return row.param.name; });

// The shown share is 100 minus the load, so 37 gives 63%. With six blanks, this colon and the one
// in "Mémoire physique totale :" both fall at the 25th character.
TEST(FreeResourcesTextTest, WritesTheFreeShareAfterSixBlanks)
{
    EXPECT_EQ(FreeResourcesText(37), QStringLiteral("Ressources système      : 63% libre."));
    EXPECT_EQ(FreeResourcesText(0), QStringLiteral("Ressources système      : 100% libre."));
    EXPECT_EQ(FreeResourcesText(100), QStringLiteral("Ressources système      : 0% libre."));
}

// The load is 100 minus the rounded available share. 630 of 1000 is 63% available, a load of 37;
// 634 is 63.4%, still 37. A zero total gives 0.
TEST(MemoryLoadPercentTest, IsTheRoundedShareNotAvailable)
{
    EXPECT_EQ(MemoryLoadPercent(1000, 630), 37);
    EXPECT_EQ(MemoryLoadPercent(1000, 635), 36) << "63.5 % available rounds up to 64 % free";
    EXPECT_EQ(MemoryLoadPercent(1000, 634), 37);
    EXPECT_EQ(MemoryLoadPercent(1000, 0), 100);
    EXPECT_EQ(MemoryLoadPercent(1000, 1000), 0);
    EXPECT_EQ(MemoryLoadPercent(1000, 5000), 0) << "more available than installed counts as all free";
    EXPECT_EQ(MemoryLoadPercent(0, 0), 0);
    // Available max/4 of max is 25%, a load of 75; the arithmetic must not wrap around on the way.
    EXPECT_EQ(MemoryLoadPercent(std::numeric_limits<quint64>::max(), std::numeric_limits<quint64>::max() / 4), 75)
        << "a huge total must not overflow";
}

// `text` holds lines in the "Key: value kB" layout; a nullopt `expected` means the parse must
// fail.
struct MemInfoCase {
    const char* name;
    const char* text;
    std::optional<MemoryStatus> expected;
};

class ParseMemInfoTest : public testing::TestWithParam<MemInfoCase> {};

// ASSERT stops a row whose success or failure differs from the expected one before the status is
// dereferenced.
TEST_P(ParseMemInfoTest, ReadsTotalAndAvailable)
{
    const MemInfoCase& row = GetParam();
    const std::optional<MemoryStatus> status = ParseMemInfo(row.text);
    ASSERT_EQ(status.has_value(), row.expected.has_value());
    if (status) {
        EXPECT_EQ(status->totalPhysicalBytes, row.expected->totalPhysicalBytes);
        EXPECT_EQ(status->memoryLoadPercent, row.expected->memoryLoadPercent);
    }
}

// Usual: 524288 kB is 536870912 bytes, and 330301 of 524288 is 62.99...% available, rounded to 63,
// a load of 37. A missing MemAvailable, a zero total, a value that is not a number, or empty text
// each give no status.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseMemInfoTest,
    testing::Values(
        MemInfoCase{"Usual", "MemTotal:         524288 kB\nMemFree:           10000 kB\nMemAvailable:     330301 kB\n",
                    MemoryStatus{536870912, 37}},
        // MemAvailableX must not be taken for MemAvailable, nor MemFree for either.
        MemInfoCase{"SimilarKeysIgnored", "MemAvailableX: 1 kB\nMemTotal: 1000 kB\nMemAvailable: 500 kB",
                    MemoryStatus{1024000, 50}},
        MemInfoCase{"NoAvailableLine", "MemTotal: 1000 kB\nMemFree: 500 kB\n", std::nullopt},
        MemInfoCase{"ZeroTotal", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", std::nullopt},
        MemInfoCase{"NotANumber", "MemTotal: lots kB\nMemAvailable: 1 kB\n", std::nullopt},
        MemInfoCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<MemInfoCase>& row) { return row.param.name; });

// Reads the real machine, so it checks only bounds: more than 16 MiB installed and a load from 0
// to 100.
TEST(SystemMemoryStatusTest, ReportsThisMachine)
{
    const MemoryStatus status = SystemMemoryStatus().Query();
    EXPECT_GT(status.totalPhysicalBytes, quint64(16) * 1024 * 1024);
    EXPECT_GE(status.memoryLoadPercent, 0);
    EXPECT_LE(status.memoryLoadPercent, 100);
}

} // namespace
