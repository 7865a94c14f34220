/*
 * Computes the initial status from the entry texts in extended precision, storing each result as a
 * double through StoreAsDouble so that an overflow or NaN raises instead of reaching a field. The
 * body-mass index picks the colour band. The age band and the height give the healthy range, whose
 * midpoint gives the median and from which the weight's distance gives the objective.
 */
#include "InitialStatus.h"

#include "FloatFaults.h"
#include "NumberText.h"
#include "Rounding.h"

#include <array>
#include <cstdint>

namespace {

// Coefficients of the basal metabolism formula ((a × W) + b) + ((c × H) × 100) − (Age × d).
struct MetabolismCoefficients {
    long double perKilogram;
    long double constant;
    long double perCentimetre;
    long double perYear;
};
// Female, age 40, 1.65 m, 60 kg: 579.558 + 655.0955 + 305.085 − 187.0224 = 1352.7161.
constexpr MetabolismCoefficients kFemale{9.6593L, 655.0955L, 1.849L, 4.67556L};
constexpr MetabolismCoefficients kMale{13.7516L, 66.423L, 5.033L, 6.775L};

double BasalMetabolism(const MetabolismCoefficients& k, std::int32_t age, double height,
                       double weight)
{
    // The height is in metres, so × 100 turns it into centimetres.
    return StoreAsDouble(((k.perKilogram * weight) + k.constant)
                         + ((k.perCentimetre * height) * 100.0L)
                         - (static_cast<long double>(age) * k.perYear));
}

// The healthy body-mass factors of an age band.
struct AgeBand {
    std::int32_t fromAge;
    long double minimumFactor;
    long double maximumFactor;
};
// Ordered from the oldest band; the first band whose lower age is reached applies.
constexpr std::array<AgeBand, 6> kAgeBands = {{
    {65, 24.0L, 29.0L},
    {55, 23.0L, 28.0L},
    {45, 22.0L, 27.0L},
    {35, 21.0L, 26.0L},
    {25, 20.0L, 25.0L},
    {19, 19.0L, 24.0L},
}};

struct HealthyRange {
    double minimum = 0.0;
    double maximum = 0.0;
};

// An age below 19 matches no band and leaves the range at 0 to 0.
HealthyRange HealthyRangeFor(std::int32_t age, double height)
{
    for (const AgeBand& band : kAgeBands) {
        // Age 40, 1.75 m: the 35 band gives 21 × 3.0625 = 64.3125 and 26 × 3.0625 = 79.625 before
        // WholePart.
        if (age >= band.fromAge)
            return {StoreAsDouble(WholePart((band.minimumFactor * height) * height)),
                    StoreAsDouble(WholePart((band.maximumFactor * height) * height))};
    }
    return {};
}

// With the 0-to-0 range of an age under 19, any positive weight gives "- " and the whole weight.
QString Objective(double weight, const HealthyRange& range)
{
    if (weight > range.maximum)
        return QStringLiteral("- ") + NumberToText(static_cast<long double>(weight) - range.maximum);
    if (weight < range.minimum)
        return QStringLiteral("+ ") + NumberToText(static_cast<long double>(range.minimum) - weight);
    return QStringLiteral("0");
}

} // namespace

BmiBand BandOfBmi(double bmi)
{
    // Limits are inclusive: exactly 19 is Olive, exactly 25 Normal.
    if (bmi <= 15.0)
        return BmiBand::Yellow;
    if (bmi <= 19.0)
        return BmiBand::Olive;
    if (bmi <= 25.0)
        return BmiBand::Normal;
    if (bmi <= 30.0)
        return BmiBand::Red;
    if (bmi <= 40.0)
        return BmiBand::Purple;
    return BmiBand::Fuchsia;
}

InitialStatus ComputeInitialStatus(const PatientEntries& entries)
{
    const std::int32_t age = TextToInteger(entries.age);
    const double height = TextToNumber(entries.height);
    const double weight = TextToNumber(entries.weight);

    const double bmi = StoreAsDouble(
        CheckedDivide(weight, static_cast<long double>(height) * height));
    // Both are computed, so a fault in either raises whatever the sex.
    const double female = BasalMetabolism(kFemale, age, height, weight);
    const double male = BasalMetabolism(kMale, age, height, weight);

    InitialStatus status;
    status.bmi = NumberToText(RoundDecimals(2, bmi));
    status.basalMetabolism =
        NumberToText(static_cast<long double>(RoundToInt64(entries.female ? female : male)));
    // The band uses the unrounded index: 25.001 is Red.
    status.band = BandOfBmi(bmi);

    const HealthyRange range = HealthyRangeFor(age, height);
    status.minimum = NumberToText(range.minimum);
    status.maximum = NumberToText(range.maximum);
    const double median =
        StoreAsDouble(range.minimum + (static_cast<long double>(range.maximum) - range.minimum) / 2.0L);
    status.median = NumberToText(median);
    status.objective = Objective(weight, range);
    return status;
}
