// The value box that a press in the plot shows.
#include "ValueInfoBox.h"

#include "GraphRound.h"
#include "GraphScale.h"
#include "ValueText.h"

#include <algorithm>

namespace Dravento {

void DrawValueInfoBox(GraphPrimitives& draw, const GraphData& data, const GraphValues& values, int x, int y,
                      int point, int series)
{
    // A box that far out lies beyond any picture; held there, its corners stay within int.
    x = BoundedRenderLength(x);
    y = BoundedRenderLength(y);
    const QString empty = QStringLiteral("No values here!");
    const int w = draw.TextWidthOf(empty);
    const int h = RoundToInt(1.07L * draw.TextHeightOf(empty));  // line pitch

    // A point the record cannot hold counts as no point, a series it cannot hold as all series.
    if (point < 1 || point > MaxGraphPoints) {
        draw.FillBox(0, x + 3, y + 3, x + w + 8, y + h + 3);
        draw.FillBox(-1, x, y, x + w + 5, y + h);
        draw.DrawText(x + 2, y, empty);
        return;
    }
    if (series < 0 || series > MaxGraphSeries)
        series = 0;

    const QString line1 = data.PointLabels[point];
    const int seriesCount = std::clamp(data.SeriesCount, 0, MaxGraphSeries);
    const int lines = series == 0 ? seriesCount : 1;
    const QString line2 = series == 0 ? QStringLiteral("-") : data.SeriesLegends[series].Text();

    int width = std::max(w, draw.TextWidthOf(line1));
    if (series != 0)
        width = std::max(width, draw.TextWidthOf(line2));
    width += 25;
    const int height = (lines + 2) * h + 4;

    draw.FillBox(0, x + 3, y + 3, x + width + 3, y + height + 3);
    draw.FillBox(-2, x, y, x + width, y + height);
    draw.DrawText(x + 2, y, line1);
    draw.DrawText(x + 2, y + h, line2);
    if (series == 0) {
        // These lines are not measured: a long one may run past the box's right edge.
        for (int k = 1; k <= seriesCount; ++k)
            draw.DrawText(x + 2, y + (k + 1) * h,
                          QString::number(k) + QStringLiteral(" : ") + FixedPointText(values.At(k, point)));
    } else {
        draw.DrawText(x + 2, y + 2 * h, FixedPointText(values.At(series, point)));
    }
}

} // namespace Dravento
