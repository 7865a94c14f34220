/*
 * Opens the primitives on the control's active canvas, with a style built from its properties and
 * one load of the scheme file, and on destruction finishes the canvas and, when not printing,
 * marks the picture changed.
 */
#include "DrawingSession.h"

#include "DraventoGraphPrivate.h"
#include "GraphScale.h"

namespace Dravento {

namespace {

// The settings of the primitives, from the properties and the font names.
GraphStyle StyleOf(const GraphProperties& p)
{
    GraphStyle style;
    style.header = {p.FHeaderFontName, p.FHeaderFontSize, p.FHeaderFontColor};
    style.legend = {p.FLegendFontName, p.FLegendFontSize, p.FLegendFontColor};
    style.axis = {p.FAxisFontName, p.FAxisFontSize, p.FAxisFontColor};
    style.thickLineWidth = BoundedRenderLength(p.FThickLineWidth);
    style.axisLineWidth = BoundedRenderLength(p.FAxisLineWidth);
    style.colorScheme = p.FColorScheme;
    return style;
}

} // namespace

DrawingSession::DrawingSession(TDraventoGraph& graph)
    : graph_(graph),
      draw_(TDraventoGraphPrivate::Of(graph).ActiveCanvas(), StyleOf(TDraventoGraphPrivate::Of(graph).properties),
            ColorSchemeSnapshot::Load(graph.SchemeFilePath()))
{
}

DrawingSession::~DrawingSession()
{
    draw_.ActiveCanvas().Finish();
    TDraventoGraphPrivate& d = TDraventoGraphPrivate::Of(graph_);
    // While printing, the canvas is the printer's, so the on-screen picture has not changed.
    if (!d.printer.FPrinting)
        d.picture.Changed();
}

} // namespace Dravento
