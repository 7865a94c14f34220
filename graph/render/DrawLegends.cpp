// The legend boxes right of the plot: the point-number legend, the series legend below it, and
// the pie legend. Each box is a white box over a shadow box 3 pixels further right and down.
#include "GraphRenderers.h"

namespace Dravento {

namespace {

// First `chars` characters of `text`; none for a count below 1.
QString FirstChars(const QString& text, int chars)
{
    return text.left(std::max(0, chars));
}

// Round(LegendWidth / width of "1") in the current font.
int CharsAcross(RenderContext& ctx)
{
    const int one = ctx.draw.TextWidthOf(QStringLiteral("1"));
    return one > 0 ? RoundToInt(static_cast<long double>(ctx.settings.LegendWidth) / one) : 0;
}

// Row height of the legend font: Round(height of "Mg" x factor).
int LegendRowHeight(RenderContext& ctx, long double factor)
{
    ctx.draw.SelectLegendFont();
    return RoundToInt(ctx.draw.TextHeightOf(QStringLiteral("Mg")) * factor);
}

// The shadow box in slot 0 and the white box 3 pixels left and up, from top to bottom (the
// white box's edges; the shadow's lie 3 pixels further).
void DrawLegendBox(RenderContext& ctx, int top, int bottom)
{
    const GraphData& d = ctx.data;
    const int right = d.PlotLeft + d.PlotWidth;
    const int width = ctx.settings.LegendWidth;
    ctx.draw.FillBox(0, right + 6, top + 3, right + width + 6, bottom + 3);
    ctx.draw.FillBox(-1, right + 3, top, right + width + 3, bottom);
}

// The point-number legend; returns the height it takes up (0 when hidden).
int DrawPointNumberLegend(RenderContext& ctx, int labelChars)
{
    const GraphData& d = ctx.data;
    const int rh = LegendRowHeight(ctx, 1.1L);
    if (!ctx.settings.ShowLegend)
        return 0;
    const int textLeft = d.PlotLeft + d.PlotWidth + 7;
    DrawLegendBox(ctx, d.PlotTop + 7 - rh, d.PlotTop + (d.PointCount - 1) * rh + 8);
    for (int n = 1; n <= d.PointCount; ++n)
        ctx.draw.DrawText(textLeft, d.PlotTop + (n - 2) * rh + 7,
                          QString::number(n) + u'.' + FirstChars(d.PointLabels[n], labelChars));
    // A printed page keeps a little more room between the two boxes.
    return d.PointCount * rh + 12 + (ctx.settings.Printing ? 5 : 0);
}

void DrawSeriesLegend(RenderContext& ctx, int labelChars, int h)
{
    const GraphData& d = ctx.data;
    const int rh = LegendRowHeight(ctx, 1.1L);
    const int boxLeft = d.PlotLeft + d.PlotWidth + 7;
    DrawLegendBox(ctx, d.PlotTop + h + 3, d.PlotTop + d.SeriesCount * rh + h + 8);
    for (int s = 1; s <= d.SeriesCount; ++s) {
        const int y = d.PlotTop + (s - 1) * rh + 7 + h;
        const int digits = ctx.draw.TextWidthOf(QStringLiteral("12"));
        DrawColorBox(ctx, s, digits - 2, rh - 2, boxLeft, y);
        ctx.draw.SetFontColorSlot(0);
        ctx.draw.DrawText(boxLeft + digits, y, QString::number(s) + u'.' + FirstChars(d.SeriesLegends[s], labelChars));
    }
}

} // namespace

int LegendLabelChars(int charsAcross)
{
    return charsAcross > 3 && charsAcross < 35 ? charsAcross - 3 : charsAcross;
}

int PieLegendLabelChars(int charsAcross)
{
    return charsAcross > 4 ? charsAcross - 4 : charsAcross;
}

void DrawColorBox(RenderContext& ctx, int slot, int width, int height, int left, int top)
{
    ctx.draw.FillBox(slot, left, top, left + width, top + height);
    ctx.draw.SetBrushColorSlot(-1);
}

void DrawLegends(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    ctx.draw.SelectLegendFont();
    const int labelChars = LegendLabelChars(CharsAcross(ctx));
    const int pointLegendHeight = LongLabelMode(d) ? DrawPointNumberLegend(ctx, labelChars) : 0;
    if (d.SeriesCount != 1 && ctx.settings.ShowLegend)
        DrawSeriesLegend(ctx, labelChars, pointLegendHeight);
}

void DrawPieLegend(RenderContext& ctx)
{
    const GraphData& d = ctx.data;
    // Measured in the font the pie drawing left selected (the axis font), not the legend font.
    const int labelChars = PieLegendLabelChars(CharsAcross(ctx));
    const int rh = LegendRowHeight(ctx, 1.2L);
    if (!ctx.settings.ShowLegend)
        return;
    const int boxLeft = d.PlotLeft + d.PlotWidth + 7;
    DrawLegendBox(ctx, d.PlotTop + rh + 7, d.PlotTop + (d.PointCount + 1) * rh + 7);
    for (int p = 1; p <= d.PointCount; ++p) {
        const int digits = ctx.draw.TextWidthOf(QStringLiteral("12"));
        DrawColorBox(ctx, p, digits - 2, rh - 4, boxLeft, d.PlotTop + p * rh + 9);
        ctx.draw.SetFontColorSlot(0);
        ctx.draw.DrawText(boxLeft + digits, d.PlotTop + p * rh + 7, FirstChars(d.PointLabels[p], labelChars));
    }
}

} // namespace Dravento
