// The initial status from the patient entries: worked results, bands, errors.

#include "ComputeTestSupport.h"
#include "InitialStatus.h"

namespace {

// The last field marks a woman: false here, true in Female.
PatientEntries Male(const QString& age, const QString& height, const QString& weight)
{
    return {age, height, weight, false};
}

PatientEntries Female(const QString& age, const QString& height, const QString& weight)
{
    return {age, height, weight, true};
}

// Turns a band into a name so that EXPECT_STREQ prints something readable on a mismatch. "?"
// covers values outside the enum.
const char* BandName(BmiBand band)
{
    switch (band) {
    case BmiBand::Yellow: return "yellow";
    case BmiBand::Olive: return "olive";
    case BmiBand::Normal: return "normal";
    case BmiBand::Red: return "red";
    case BmiBand::Purple: return "purple";
    case BmiBand::Fuchsia: return "fuchsia";
    }
    return "?";
}

// Trace of the first row: 85 / 1,75² = 27,755… gives 27,76. At age 40 the bounds are 21 and 26
// times the squared height, so 64,31 and 79,625 are cut to 64 and 79. The median is (64 + 79) / 2
// = 71,5, and the objective is the nearer bound minus the weight, 79 − 85, written "- 6". Under 19
// every bound is 0, so the objective becomes 0 − 85.
TEST(InitialStatus, WorkedResultsToTheLastDigit)
{
    const struct {
        const char* name;
        PatientEntries entries;
        InitialStatus expected;
    } rows[] = {
        {"man above the range", Male("40", "1,75", "85"),
         {"1845", "27,76", "64", "79", "71,5", "- 6", BmiBand::Red}},
        {"woman within the range", Female("30", "1,65", "60"),
         {"1399", "22,04", "54", "68", "61", "0", BmiBand::Normal}},
        {"woman below the range", Female("70", "1,58", "49,5"),
         {"1098", "19,83", "59", "72", "65,5", "+ 9,5", BmiBand::Normal}},
        // 25 × 1,2 × 1,2 in extended precision lies just below 36.
        {"extended product truncates to 35", Male("30", "1,2", "40"),
         {"1017", "27,78", "28", "35", "31,5", "- 5", BmiBand::Red}},
        {"age below every band", Male("18", "1,75", "85"),
         {"1994", "27,76", "0", "0", "0", "- 85", BmiBand::Red}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const InitialStatus status = ComputeInitialStatus(row.entries);
        EXPECT_EQ(status.basalMetabolism, row.expected.basalMetabolism);
        EXPECT_EQ(status.bmi, row.expected.bmi);
        EXPECT_EQ(status.minimum, row.expected.minimum);
        EXPECT_EQ(status.maximum, row.expected.maximum);
        EXPECT_EQ(status.median, row.expected.median);
        EXPECT_EQ(status.objective, row.expected.objective);
        EXPECT_STREQ(BandName(status.band), BandName(row.expected.band));
    }
}

// At 2 m the index is exact, so each band's closed upper bound is hit exactly.
TEST(InitialStatus, BmiBandsAreClosedAbove)
{
    // At 2 m the index is a quarter of the weight. 100,004 shows as 25 but falls in Red, so the
    // band is taken from the unrounded index, not from its text. A negative weight lands in the
    // lowest band.
    const struct {
        const char* weight;
        const char* bmi;
        BmiBand band;
    } rows[] = {
        {"60", "15", BmiBand::Yellow},   {"60,04", "15,01", BmiBand::Olive},
        {"76", "19", BmiBand::Olive},    {"76,04", "19,01", BmiBand::Normal},
        {"100", "25", BmiBand::Normal},  {"100,004", "25", BmiBand::Red},
        {"120", "30", BmiBand::Red},     {"120,04", "30,01", BmiBand::Purple},
        {"160", "40", BmiBand::Purple},  {"161", "40,25", BmiBand::Fuchsia},
        {"-4", "-1", BmiBand::Yellow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weight);
        const InitialStatus status = ComputeInitialStatus(Male("40", "2", row.weight));
        EXPECT_EQ(status.bmi, QString(row.bmi));
        EXPECT_STREQ(BandName(status.band), BandName(row.band));
    }
}

// At 2 m the range is four times the band's factors, so a wrong band shows at once.
TEST(InitialStatus, AgeBandsChangeAtTheirFirstYear)
{
    // Each row's minimum divided by 4 gives the band factor: 19 for ages 19 to 24, rising by one
    // every ten years up to 24 from 65 on. The maximum is 20 kg more at 2 m, that is 5 more in the
    // factor. Ages under 19, negative ones included, give zero.
    const struct {
        const char* age;
        const char* minimum;
        const char* maximum;
        const char* median;
    } rows[] = {
        {"0", "0", "0", "0"},       {"18", "0", "0", "0"},      {"19", "76", "96", "86"},
        {"24", "76", "96", "86"},   {"25", "80", "100", "90"},  {"34", "80", "100", "90"},
        {"35", "84", "104", "94"},  {"44", "84", "104", "94"},  {"45", "88", "108", "98"},
        {"54", "88", "108", "98"},  {"55", "92", "112", "102"}, {"64", "92", "112", "102"},
        {"65", "96", "116", "106"}, {"120", "96", "116", "106"}, {"-5", "0", "0", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.age);
        const InitialStatus status = ComputeInitialStatus(Female(row.age, "2", "90"));
        EXPECT_EQ(status.minimum, QString(row.minimum));
        EXPECT_EQ(status.maximum, QString(row.maximum));
        EXPECT_EQ(status.median, QString(row.median));
    }
}

// Both bounds count as inside the range. Outside it, the objective is the distance to the nearer
// bound, written with its sign and a space.
TEST(InitialStatus, ObjectiveIsZeroOnTheBoundsOfTheRange)
{
    // Age 40 at 2 m: the range is 84 to 104.
    const struct {
        const char* weight;
        const char* objective;
    } rows[] = {
        {"84", "0"}, {"104", "0"}, {"94", "0"}, {"104,5", "- 0,5"}, {"83,75", "+ 0,25"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weight);
        EXPECT_EQ(ComputeInitialStatus(Male("40", "2", row.weight)).objective, QString(row.objective));
    }
}

// With every other entry equal, only the metabolism changes between the sexes.
TEST(InitialStatus, SexSelectsTheMetabolismFormula)
{
    EXPECT_EQ(ComputeInitialStatus(Female("40", "1,75", "85")).basalMetabolism, "1613");
    EXPECT_EQ(ComputeInitialStatus(Male("40", "1,75", "85")).basalMetabolism, "1845");
}

// Each entry is checked before the next, so an empty age is reported even when height and weight
// are bad too. A zero height with a non-zero weight divides by zero, and zero over zero is an
// invalid operation. Conversion messages quote the text as typed.
TEST(InitialStatus, ErrorsComeInTheOrderAgeHeightWeightDivision)
{
    const struct {
        const char* name;
        PatientEntries entries;
        QString message;
    } rows[] = {
        {"empty age before everything", Male("", "x", "y"),
         "'' n'est pas une valeur entière correcte"},
        {"age with a comma", Male("40,5", "1,75", "85"),
         "'40,5' n'est pas une valeur entière correcte"},
        {"height with a dot before the weight", Male("40", "1.75", "y"),
         "'1.75' n'est pas une valeur en virgule flottante correcte"},
        {"weight", Male("40", "1,75", "85kg"),
         "'85kg' n'est pas une valeur en virgule flottante correcte"},
        {"empty weight", Male("40", "1,75", ""),
         "'' n'est pas une valeur en virgule flottante correcte"},
        {"zero height", Male("40", "0", "85"), kDivisionByZero},
        {"initial texts of the window", Male("40", "0", "0"), kInvalidOperation},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            ComputeInitialStatus(row.entries);
            ADD_FAILURE() << "no error";
        } catch (const KelmoraError& error) {
            EXPECT_EQ(error.message(), row.message);
        }
    }
}

// Values the old program would have shown as INF or NAN raise an error instead.
TEST(InitialStatus, ValuesBeyondTheRangeRaiseErrors)
{
    // The index would be 1E300 / (1E-300)², that is 1E900, far beyond the largest double.
    ExpectError<OverflowError>([] { ComputeInitialStatus(Male("40", "1E-300", "1E300")); },
                               kOverflow);
    // The metabolism (about 13.75 × weight) no longer fits a double.
    ExpectError<OverflowError>([] { ComputeInitialStatus(Male("40", "1E10", "1E308")); },
                               kOverflow);
    // An index of 1E300 cannot be rounded to two decimals in 64 bits.
    ExpectError<InvalidOperationError>([] { ComputeInitialStatus(Male("40", "1", "1E300")); },
                                       kInvalidOperation);
    // The index rounds, but the metabolism is beyond 64 bits.
    ExpectError<InvalidOperationError>([] { ComputeInitialStatus(Male("40", "10", "1E18")); },
                                       kInvalidOperation);
}

} // namespace
