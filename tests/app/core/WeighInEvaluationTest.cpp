// The weekly weigh-in evaluation: difference, percentage, advice and its errors.

#include "ComputeTestSupport.h"
#include "WeighInEvaluation.h"

namespace {

// Tests WeighInEvaluation, built from weekly, initial, maximum and minimum weights as
// comma-decimal texts, which gives the difference weekly − initial, a percentage and one of nine
// advice rows. The percentage is −difference × 100 / distance, the distance being initial −
// maximum when the initial weight is above the maximum and minimum − initial otherwise. Bad texts
// and overflow fail in the constructor; a zero distance fails only percentageText.
struct WeighInRow {
    const char* name;
    const char* initial;
    const char* weekly;
    const char* difference;
    // As percentageText gives it: comma separator, 15 significant digits, no trailing zeros.
    const char* percentage;
    int advice;
};

void ExpectEvaluation(const WeighInRow& row, const char* maximum, const char* minimum)
{
    SCOPED_TRACE(row.name);
    const WeighInEvaluation evaluation(row.weekly, row.initial, maximum, minimum);
    EXPECT_EQ(evaluation.differenceText(), QString(row.difference));
    EXPECT_EQ(evaluation.percentageText(), QString(row.percentage));
    EXPECT_EQ(evaluation.adviceRow(), row.advice);
    EXPECT_EQ(evaluation.adviceText(), AdviceSentence(row.advice));
}

TEST(WeighInEvaluation, InitialWeightAboveTheRange)
{
    // Range 64–79, distance 85 − 79 = 6: a loss still above 79 is row 2, no change or a gain row
    // 1, landing inside 64–79 row 3, below it row 4; 84,5 − 85,3 is done in double, hence the
    // noise in the difference.
    const WeighInRow rows[] = {
        {"one kilogram lost", "85", "84", "-1", "16,6666666666667", 2},
        {"difference keeps the double noise", "85,3", "84,5", "-0,799999999999997",
         "12,6984126984127", 2},
        {"no change", "85", "85", "0", "0", 1},
        {"weight gained", "85", "86", "1", "-16,6666666666667", 1},
        {"inside the range", "85", "78", "-7", "116,666666666667", 3},
        {"below the range", "85", "60", "-25", "416,666666666667", 4},
        {"on the maximum", "85", "79", "-6", "100", 3},
        {"on the minimum", "85", "64", "-21", "350", 3},
    };
    for (const WeighInRow& row : rows)
        ExpectEvaluation(row, "79", "64");
}

TEST(WeighInEvaluation, InitialWeightBelowTheRange)
{
    // Distance 59 − 49,5 = 9,5: staying below 59, no gain is row 5 and a gain row 6; 59–72
    // inclusive is row 7 and above 72 row 8.
    const WeighInRow rows[] = {
        {"weight lost", "49,5", "49", "-0,5", "5,26315789473684", 5},
        {"no change", "49,5", "49,5", "0", "0", 5},
        {"weight gained", "49,5", "50", "0,5", "-5,26315789473684", 6},
        {"inside the range", "49,5", "60", "10,5", "-110,526315789474", 7},
        {"above the range", "49,5", "80", "30,5", "-321,052631578947", 8},
        {"on the minimum", "49,5", "59", "9,5", "-100", 7},
        {"on the maximum", "49,5", "72", "22,5", "-236,842105263158", 7},
    };
    for (const WeighInRow& row : rows)
        ExpectEvaluation(row, "72", "59");
}

TEST(WeighInEvaluation, InitialWeightInsideTheRangeAlwaysGivesRowNine)
{
    // Distance 54 − 60 = −6, so 20 kg more gives −20 × 100 / −6 = 333,33…; 68 is not above the
    // maximum 68, so its distance is 54 − 68 = −14.
    const WeighInRow rows[] = {
        {"heavier", "60", "80", "20", "333,333333333333", 9},
        {"lighter", "60", "40", "-20", "-333,333333333333", 9},
        {"unchanged, zero over a negative distance", "60", "60", "0", "0", 9},
        {"on the maximum, distance negative", "68", "70", "2", "14,2857142857143", 9},
    };
    for (const WeighInRow& row : rows)
        ExpectEvaluation(row, "68", "54");
}

TEST(WeighInEvaluation, WithoutARangeTheInitialWeightIsTheDistance)
{
    // Age below 19: minimum and maximum 0.
    ExpectEvaluation({"no range", "85", "84", "-1", "1,17647058823529", 2}, "0", "0");
}

TEST(WeighInEvaluation, ZeroDistanceFailsOnlyThePercentage)
{
    // A zero distance makes a nonzero difference a division by zero and 0 / 0 an invalid
    // operation, while differenceText still works; after the reset 0 is not above 0, so the
    // distance is 0 − 0.
    const struct {
        const char* name;
        const char* weekly;
        const char* initial;
        const char* maximum;
        const char* minimum;
        const char* difference;
        QString message;
    } rows[] = {
        {"initial weight on the minimum", "55", "54", "68", "54", "1", kDivisionByZero},
        {"same weight on the minimum", "54", "54", "68", "54", "0", kInvalidOperation},
        {"after the reset", "84", "0", "0", "0", "84", kDivisionByZero},
        {"after the reset, weight zero", "0", "0", "0", "0", "0", kInvalidOperation},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WeighInEvaluation evaluation(row.weekly, row.initial, row.maximum, row.minimum);
        EXPECT_EQ(evaluation.differenceText(), QString(row.difference));
        try {
            evaluation.percentageText();
            ADD_FAILURE() << "no error";
        } catch (const KelmoraError& error) {
            EXPECT_EQ(error.message(), row.message);
        }
    }
}

TEST(WeighInEvaluation, TextsAreReadInTheOrderWeeklyInitialMaximumMinimum)
{
    // Each row spoils its target text and every later one, so the text named in the error shows
    // the reading order; a dot decimal separator and an empty text are both refused.
    const struct {
        const char* name;
        QString weekly, initial, maximum, minimum, offending;
    } rows[] = {
        {"weekly weight with a dot", "84.5", "x", "x", "x", "84.5"},
        {"initial weight", "84", "", "x", "x", ""},
        {"maximum", "84", "85", "soixante", "x", "soixante"},
        {"minimum", "84", "85", "79", "6 4", "6 4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectError<ConversionError>(
            [&] { WeighInEvaluation(row.weekly, row.initial, row.maximum, row.minimum); },
            FloatingMessage(row.offending));
    }
}

// Both distances come to 3,4E308, first as 1,7E308 − (−1,7E308) for initial − maximum, then as
// minimum − initial, beyond the largest double.
TEST(WeighInEvaluation, HugeDistancesRaiseOverflowBeforeAnyResult)
{
    // Above the range the distance is I − Max; below it, Min − I.
    ExpectError<OverflowError>([] { WeighInEvaluation("0", "1,7E308", "-1,7E308", "0"); }, kOverflow);
    ExpectError<OverflowError>([] { WeighInEvaluation("0", "-1,7E308", "1,7E308", "1,7E308"); }, kOverflow);
}

TEST(AdviceSentence, TextsOfTheNineRows)
{
    const QString expected[] = {
        "Ne vous découragez pas poursuivez votre effort !",
        "Félicitations ! Continuez, vous êtes sur la bonne voie...",
        "Bravo, vous avez atteint votre objectif !",
        "Attention, vous avez perdu trop de poids !",
        "Attention, votre régime doit vous faire prendre du poids !",
        "Félicitations, continuez, vous êtes sur la bonne voie !",
        "Bravo, vous avez atteint votre objectif !",
        "Attention, vous avez pris trop de poids !",
        "Votre poids est dans la bonne fourchette !",
    };
    // Rows count from 1 into a zero-based array; rows 3 and 7 share one sentence.
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(AdviceSentence(row), expected[row - 1]) << "row " << row;
}

} // namespace
