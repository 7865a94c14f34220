/*
 * Parses the four weights once in the constructor and derives every result from the stored doubles
 * on demand. The distance to the healthy range is computed there as well, and only percentage
 * divides by it. adviceRow compares the raw weights, and AdviceSentence turns its row into text.
 */
#include "WeighInEvaluation.h"

#include "FloatFaults.h"
#include "NumberText.h"

// Members are initialised in declaration order, which puts distance_ after the weights it reads:
// initial 90 over maximum 80 gives 10, and initial 55 under minimum 60 gives 5.
WeighInEvaluation::WeighInEvaluation(const QString& weekly, const QString& initial,
                                     const QString& maximum, const QString& minimum)
    : weekly_(TextToNumber(weekly))
    , initial_(TextToNumber(initial))
    , maximum_(TextToNumber(maximum))
    , minimum_(TextToNumber(minimum))
    // The distance from the initial weight to the healthy range: the excess above it,
    // otherwise the shortfall below it (zero or negative inside the range). Stored as a
    // double before any result is shown, so that an overflow stops the weigh-in first.
    , distance_(initial_ > maximum_ ? StoreAsDouble(static_cast<long double>(initial_) - maximum_)
                                    : StoreAsDouble(static_cast<long double>(minimum_) - initial_))
{
}

long double WeighInEvaluation::difference() const
{
    return static_cast<long double>(weekly_) - initial_;
}

QString WeighInEvaluation::differenceText() const
{
    return NumberToText(difference());
}

long double WeighInEvaluation::percentage() const
{
    // Example: initial 90, weekly 85 and distance 10 give (90 − 85) × 100 / 10 = 50.
    return CheckedDivide((static_cast<long double>(initial_) - weekly_) * 100.0L, distance_);
}

QString WeighInEvaluation::percentageText() const
{
    return NumberToText(percentage());
}

int WeighInEvaluation::adviceRow() const
{
    const double s = weekly_;
    const double i = initial_;
    // Ties go toward the range: a weekly weight exactly at the maximum fails s > maximum_ and
    // gives row 3.
    if (i > maximum_) {
        if (s >= i)
            return 1;
        if (s > maximum_)
            return 2;
        if (s >= minimum_)
            return 3;
        return 4;
    }
    if (i < minimum_) {
        if (s <= i)
            return 5;
        if (s < minimum_)
            return 6;
        if (s <= maximum_)
            return 7;
        return 8;
    }
    // Any initial weight inside the range, bounds included, gives row 9 whatever the weekly
    // weight.
    return 9;
}

QString WeighInEvaluation::adviceText() const
{
    return AdviceSentence(adviceRow());
}

QString AdviceSentence(int row)
{
    switch (row) {
    case 1:
        return QStringLiteral("Ne vous découragez pas poursuivez votre effort !");
    case 2:
        return QStringLiteral("Félicitations ! Continuez, vous êtes sur la bonne voie...");
    case 3:
    case 7:
        return QStringLiteral("Bravo, vous avez atteint votre objectif !");
    case 4:
        return QStringLiteral("Attention, vous avez perdu trop de poids !");
    case 5:
        return QStringLiteral("Attention, votre régime doit vous faire prendre du poids !");
    case 6:
        return QStringLiteral("Félicitations, continuez, vous êtes sur la bonne voie !");
    case 8:
        return QStringLiteral("Attention, vous avez pris trop de poids !");
    case 9:
        return QStringLiteral("Votre poids est dans la bonne fourchette !");
    default:
        return {};
    }
}
