/*
 * Writes the summary lines for the whole history. The weekly rate from WeeklyTrendRate is used
 * again by the healthy-range sentence, to date when the trend would enter the range. Rows must be
 * in date order, with one trend value per row.
 */
#include "HistorySummary.h"

#include "DecimalRounding.h"

#include <QStringList>

#include <cmath>

namespace {

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// Where the trend stands against the healthy range, and when it would reach it at its rate.
QString RangeSentence(const HealthyRange& range, const QDate& last, long double trend,
                      const std::optional<long double>& rate)
{
    if (range.minimum <= trend && trend <= range.maximum)
        return QStringLiteral("La tendance est dans la zone de poids sain.");
    const bool above = trend > range.maximum;
    // A missing or zero rate, or one moving away from the range, falls through to the last
    // sentence.
    if (rate && (above ? *rate < 0 : *rate > 0)) {
        const long double limit = above ? range.maximum : range.minimum;
        // Trend 80, maximum 75, rate -0.5 kg a week: 5 / 0.5 × 7 = 70 days.
        const long double days = std::round((trend - limit) / -*rate * 7.0L);
        // Beyond three million days no date is formed, and an invalid date also falls through.
        const QDate reached = days < 3.0e6L ? last.addDays(static_cast<qint64>(days)) : QDate();
        if (reached.isValid())
            return QStringLiteral("Au rythme actuel, le poids %1 sain (%2 kg) serait atteint vers le %3.")
                .arg(above ? QStringLiteral("maximal") : QStringLiteral("minimal"),
                     above ? range.maximumText : range.minimumText, DateText(reached));
    }
    return QStringLiteral("La tendance s'éloigne de la zone de poids sain.");
}

} // namespace

std::optional<long double> WeeklyTrendRate(const std::vector<HistoryRow>& rows, const std::vector<long double>& trend)
{
    if (rows.empty() || rows.front().date.daysTo(rows.back().date) < 7)
        return std::nullopt;
    const QDate last = rows.back().date;
    std::size_t k = 0;
    // Stops at the last row at the latest, whose distance is 0.
    while (rows[k].date.daysTo(last) > 28)
        ++k;
    const qint64 days = rows[k].date.daysTo(last);
    // Rows on day 0 and day 40: row k is the last one, so no rate.
    if (days == 0)
        return std::nullopt;
    // Trend 82 to 80 over 14 days: -2 × 7 / 14 = -1 kg a week.
    return (trend.back() - trend[k]) * 7.0L / static_cast<long double>(days);
}

QString HistorySummary(const QString& name, const std::vector<HistoryRow>& rows, const std::vector<long double>& trend,
                       const std::optional<HealthyRange>& range)
{
    if (rows.empty())
        return QStringLiteral("Aucune pesée de %1 dans le journal.").arg(name);
    QStringList sentences;
    sentences << QStringLiteral("Pesées : %1, du %2 au %3.")
                     .arg(QString::number(rows.size()), DateText(rows.front().date), DateText(rows.back().date));
    sentences << QStringLiteral("Variation : %1 kg.")
                     .arg(SignedDecimalText(static_cast<long double>(rows.back().weight) - rows.front().weight, 1));
    const std::optional<long double> rate = WeeklyTrendRate(rows, trend);
    if (rate)
        sentences << QStringLiteral("Tendance : %1 kg par semaine.").arg(SignedDecimalText(*rate, 1));
    if (range)
        sentences << RangeSentence(*range, rows.back().date, trend.back(), rate);
    return sentences.join(QLatin1Char('\n'));
}
