/*
 * Builds the chart's accessible description from the header and each series's last value, and
 * names the chart after its header unless its owner gave another name; a widget property holds the
 * name this code last set so the two can be told apart.
 */
#include "GraphAccessibility.h"

#include "ValueText.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace Dravento {

namespace {

// The name the chart gave itself, kept to tell it from a name its owner gave.
constexpr char kOwnName[] = "DraventoGraphOwnName";

} // namespace

QString GraphDescription(const GraphData& data, const GraphValues& values)
{
    QStringList parts;
    const QString header = data.Header.Text().trimmed();
    if (!header.isEmpty())
        parts << header;
    QStringList series;
    // With a point count outside 1..MaxGraphPoints no series are listed; at most MaxGraphSeries
    // are.
    if (data.PointCount >= 1 && data.PointCount <= MaxGraphPoints)
        for (int s = 1; s <= std::min<int>(data.SeriesCount, MaxGraphSeries); ++s) {
            QString legend = data.SeriesLegends[s].Text().trimmed();
            if (legend.isEmpty())
                legend = QString::number(s);
            series << legend + QStringLiteral(" : ") + FixedPointText(values.At(s, data.PointCount));
        }
    if (!series.isEmpty())
        parts << series.join(QStringLiteral("; "));
    // Nothing to say gives an empty string, not a lone period.
    return parts.isEmpty() ? QString() : parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void DescribeChart(QWidget& chart, const GraphData& data, const GraphValues& values)
{
    const QString description = GraphDescription(data, values);
    if (chart.accessibleDescription() != description)
        chart.setAccessibleDescription(description);
    const QString ownName = chart.property(kOwnName).toString();
    // A non-empty name that differs from the stored own name came from the owner and is left
    // alone.
    if (!chart.accessibleName().isEmpty() && chart.accessibleName() != ownName)
        return;
    const QString name = data.Header.Text().trimmed();
    if (chart.accessibleName() != name)
        chart.setAccessibleName(name);
    chart.setProperty(kOwnName, name);
}

} // namespace Dravento
