#pragma once
// The control's published properties and its font names.

#include "GraphData.h"
#include "GraphTypes.h"

#include <QColor>
#include <QString>

namespace Dravento {

// The fields of the published properties, each read and written by a property of its own; the
// drawing session makes the primitives' style of them.
struct GraphProperties {
    int FColorScheme = 1;
    int FDefaultGraphType = GraphTypeBars;
    int FDefaultYLegends = 20;
    bool FAutoUpdateGraph = false;
    bool FMouseEdit = true;
    bool FMouseInfo = true;
    bool FShowLegend = true;
    int FLegendWidth = 150;
    int FThickLineWidth = 3;
    int FAxisLineWidth = 3;
    int FHeaderFontSize = 16;
    int FLegendFontSize = 7;
    int FAxisFontSize = 9;
    QColor FHeaderFontColor;
    QColor FLegendFontColor;
    QColor FAxisFontColor;
    GraphText FHeaderFontName;
    GraphText FLegendFontName;
    GraphText FAxisFontName;
    QString FSchemeFileName;  // the colour-scheme file, a bare name or a full path
    bool fitToWidget = false;
};

} // namespace Dravento
