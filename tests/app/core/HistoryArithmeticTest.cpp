// The whole history's arithmetic: numbers written for people, the trend over irregular gaps and
// the summary sentences, on small histories worked out by hand.

#include "DecimalRounding.h"
#include "HistoryPages.h"
#include "HistorySummary.h"
#include "WeightTrend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A weigh-in in 2027 on the given day and month. The two other fields are zero, since only date
// and weight matter to these tests.
HistoryRow Row(int day, int month, double weight)
{
    return {QDate(2027, month, day), weight, 0, 0};
}

// The rounding works on the exact binary value. The double 2.675 lies just below 2,675 and gives
// "2,67", and 1.005 gives 1,00, written "1" without trailing zeros. A result of zero, such as
// -0.04 to one decimal, loses its sign, and 0.07 keeps its leading zero.
TEST(DecimalText, RoundsHalvesAwayFromZeroOnTheExactValue)
{
    const struct {
        long double value;
        int decimals;
        const char* expected;
    } rows[] = {
        {81.0L, 1, "81"},        {80.5L, 1, "80,5"},      {80.25L, 1, "80,3"},   {-80.25L, 1, "-80,3"},
        {0.125L, 2, "0,13"},     {-0.125L, 2, "-0,13"},   {2.675, 2, "2,67"},    {0.15, 1, "0,1"},
        {-6.40000000000001, 2, "-6,4"}, {4.68750000000017, 2, "4,69"}, {1.005, 2, "1"}, {0.04L, 1, "0"},
        {-0.04L, 1, "0"},        {-0.05L, 1, "-0,1"},     {0.0L, 2, "0"},        {1234.5L, 0, "1235"},
        {0.07L, 2, "0,07"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RoundedDecimalText(row.value, row.decimals), QString::fromUtf8(row.expected))
            << static_cast<double>(row.value) << " to " << row.decimals;
}

// Values that round to a non-zero number get a plus or minus, while any value that rounds to zero
// is written as a bare "0".
TEST(DecimalText, SignedNumbersTellALossAGainOrNothing)
{
    EXPECT_EQ(SignedDecimalText(-1.25L, 1), "-1,3");
    EXPECT_EQ(SignedDecimalText(0.5L, 1), "+0,5");
    EXPECT_EQ(SignedDecimalText(0.0L, 1), "0");
    EXPECT_EQ(SignedDecimalText(-0.02L, 1), "0");
    EXPECT_EQ(SignedDecimalText(0.02L, 1), "0");
}

TEST(WeightTrend, WeighsEachWeighInByTheDaysSinceTheOneBefore)
{
    // 80 on the 1st; 79 a week later: 80 + (1 - 0.9^7) × -1 = 79.4782969; 78 a day later:
    // + 0.1 × (78 - 79.4782969) = 79.33046721; 79 on the same day counts as one day:
    // + 0.1 × (79 - 79.33046721) = 79.297420489.
    const std::vector<long double> trend =
        TrendOf({Row(1, 1, 80), Row(8, 1, 79), Row(9, 1, 78), Row(9, 1, 79)});
    // Values taken from the worked comment above: the first trend equals the first weight.
    const long double expected[] = {80.0L, 79.4782969L, 79.33046721L, 79.297420489L};
    ASSERT_EQ(trend.size(), 4u);
    for (std::size_t i = 0; i < trend.size(); ++i)
        EXPECT_NEAR(static_cast<double>(trend[i]), static_cast<double>(expected[i]), 1e-12) << "row " << i + 1;
    // 79.4782969 to one decimal is 79,5, the number a person would see.
    EXPECT_EQ(RoundedDecimalText(trend[1], 1), "79,5");
    // An empty history gives an empty trend rather than an error.
    EXPECT_TRUE(TrendOf({}).empty());
}

TEST(WeeklyTrendRate, TakesTheLastFourWeeksAndNeedsAWeek)
{
    const std::vector<HistoryRow> week = {Row(1, 1, 80), Row(8, 1, 79), Row(9, 1, 78), Row(9, 1, 79)};
    // (79.297420489 - 80) × 7 / 8 days.
    EXPECT_NEAR(static_cast<double>(*WeeklyTrendRate(week, TrendOf(week))), -0.614757072125, 1e-11);

    // Six days between the first and last weigh-in is under a week, so there is no rate.
    const std::vector<HistoryRow> sixDays = {Row(1, 1, 80), Row(7, 1, 70)};
    EXPECT_FALSE(WeeklyTrendRate(sixDays, TrendOf(sixDays)));

    // Row k is the earliest within 28 days of the last: the 1st of February, not January.
    const std::vector<HistoryRow> months = {Row(1, 1, 90), Row(1, 2, 80), Row(1, 3, 80)};
    // Here the rate is the trend change since row k, times 7, divided by the 28 days between, so
    // the 90 kg in January plays no part.
    const std::vector<long double> trend = TrendOf(months);
    EXPECT_NEAR(static_cast<double>(*WeeklyTrendRate(months, trend)), static_cast<double>((trend[2] - trend[1]) * 7 / 28),
                1e-12);

    // Nothing earlier within 28 days: no rate over a gap of months.
    const std::vector<HistoryRow> gap = {Row(1, 1, 90), Row(1, 3, 80)};
    // Two months apart: the only earlier row lies outside the 28 days, so no rate.
    EXPECT_FALSE(WeeklyTrendRate(gap, TrendOf(gap)));
}

TEST(HistorySummary, SaysTheCountChangeRateAndWhereTheTrendStands)
{
    // The numbers drive the comparisons, and the two texts are what the sentence shows, as in "(79
    // kg)".
    const HealthyRange range{64, 79, QStringLiteral("64"), QStringLiteral("79")};
    const std::vector<HistoryRow> losing = {Row(1, 1, 80), Row(8, 1, 79), Row(9, 1, 78), Row(9, 1, 79)};
    const std::vector<HistoryRow> gaining = {Row(1, 1, 60), Row(15, 1, 61)};
    const std::vector<HistoryRow> threeDays = {Row(1, 1, 85), Row(4, 1, 84)};
    const std::vector<HistoryRow> healthy = {Row(1, 1, 70), Row(20, 1, 70)};
    // From the rows: a trend outside the range heading towards it gives the date of arrival, and
    // one heading away gives the moving-away sentence. With no rate at all there is no rate line
    // and also the moving-away sentence. With no range the last sentence is left out, and an empty
    // history gives a single sentence with the name.
    const struct {
        const char* name;
        std::vector<HistoryRow> rows;
        std::optional<HealthyRange> range;
        const char* expected;
    } cases[] = {
        // Trend 79.297 above 79 at -0.6148 kg a week: 0.297 / 0.6148 × 7 = 3.39 days → the 12th.
        {"reaches the maximum", losing, range,
         "Pesées : 4, du 01/01/2027 au 09/01/2027.\nVariation : -1 kg.\nTendance : -0,6 kg par semaine.\n"
         "Au rythme actuel, le poids maximal sain (79 kg) serait atteint vers le 12/01/2027."},
        // Trend 60.771 below 64 at +0.3856 a week: 3.229 / 0.3856 × 7 = 58.61 days → 15 March.
        {"reaches the minimum", gaining, range,
         "Pesées : 2, du 01/01/2027 au 15/01/2027.\nVariation : +1 kg.\nTendance : +0,4 kg par semaine.\n"
         "Au rythme actuel, le poids minimal sain (64 kg) serait atteint vers le 15/03/2027."},
        {"moves away", gaining, HealthyRange{50, 58, QStringLiteral("50"), QStringLiteral("58")},
         "Pesées : 2, du 01/01/2027 au 15/01/2027.\nVariation : +1 kg.\nTendance : +0,4 kg par semaine.\n"
         "La tendance s'éloigne de la zone de poids sain."},
        {"no rate under a week", threeDays, range,
         "Pesées : 2, du 01/01/2027 au 04/01/2027.\nVariation : -1 kg.\n"
         "La tendance s'éloigne de la zone de poids sain."},
        {"in the zone, nothing changed", healthy, range,
         "Pesées : 2, du 01/01/2027 au 20/01/2027.\nVariation : 0 kg.\nTendance : 0 kg par semaine.\n"
         "La tendance est dans la zone de poids sain."},
        {"no healthy range", healthy, std::nullopt,
         "Pesées : 2, du 01/01/2027 au 20/01/2027.\nVariation : 0 kg.\nTendance : 0 kg par semaine."},
        {"no weigh-in", {}, range, "Aucune pesée de Anne dans le journal."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistorySummary(QStringLiteral("Anne"), c.rows, TrendOf(c.rows), c.range), QString::fromUtf8(c.expected))
            << c.name;
}

// Pages count back from the newest rows in blocks of 100. With 150 rows, page 0 is rows 50 to 149
// and page 1 rows 0 to 49. A page past the end is empty. With 201 rows, page 2 is just row 0.
TEST(HistoryPages, TheNewestHundredFirstAndEveryOlderOneReachable)
{
    EXPECT_EQ(PageCount(0), 0u);
    EXPECT_EQ(PageCount(100), 1u);
    EXPECT_EQ(PageCount(150), 2u);
    const struct {
        std::size_t rows, page, first, count;
    } cases[] = {
        {150, 0, 50, 100}, {150, 1, 0, 50}, {150, 2, 0, 0}, {100, 0, 0, 100}, {7, 0, 0, 7}, {0, 0, 0, 0}, {201, 2, 0, 1},
    };
    for (const auto& c : cases) {
        const PageSpan span = PageOf(c.rows, c.page);
        EXPECT_EQ(span.first, c.first) << c.rows << " rows, page " << c.page;
        EXPECT_EQ(span.count, c.count) << c.rows << " rows, page " << c.page;
    }
}

// From the rows: the step is the smallest multiple of the third argument whose spacing product
// clears the label width plus a gap. With 4 pixels, ten steps give 40, which is too close, so
// twenty steps give 80. A spacing of zero still yields a finite step.
TEST(HistoryPages, DatesStandFarEnoughApart)
{
    EXPECT_EQ(LabelStep(60, 40, 1), 1);  // room for every date
    EXPECT_EQ(LabelStep(20, 40, 1), 3);  // 3 × 20 ≥ 40 and the gap
    EXPECT_EQ(LabelStep(5, 40, 10), 10); // every tenth drawn, 50 pixels apart
    EXPECT_EQ(LabelStep(4, 40, 10), 20);
    EXPECT_EQ(LabelStep(0, 40, 1), 46);
}

} // namespace
