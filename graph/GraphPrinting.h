#pragma once
// The layout of the printed page.

// The plot rectangle and legend width of a printed page, in printer pixels.
struct PrintLayout {
    int PlotLeft = 0;
    int PlotTop = 0;
    int PlotWidth = 0;
    int PlotHeight = 0;
    int LegendWidth = 0;
};

// The layout on a page of pageWidth x pageHeight printer pixels: the legend keeps its screen
// share of the plot-plus-legend width, the plot starts 8 % from the left and 10 % from the top,
// and is never taller than wide. Screen widths that add up to 0 give the legend no share.
PrintLayout ComputePrintLayout(int legendWidth, int plotWidth, int pageWidth, int pageHeight);
