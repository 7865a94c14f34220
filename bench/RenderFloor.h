#pragma once
// The floor of the render benchmark: a chart drawn straight with QPainter, in the simplest
// way, without any code of the chart component.
//
// It draws what a line-and-marker render shows: the background, the y axis with its step
// labels and dotted grid, the x axis with its point numbers, the header, then every series as
// one drawLine per segment with one 3-pixel round pen per series and one drawPolygon per
// diamond marker. The layout numbers (plot rectangle, step, step count) are handed in as plain
// numbers, so that both pictures have the same size and the same amount of ink; the mapping of
// each value to a pixel is the floor's own.

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

// What the floor draws: plain numbers and texts.
struct FloorChart {
    int plotLeft = 45;
    int plotTop = 40;
    int plotWidth = 300;
    int plotHeight = 200;
    int stepCount = 10;      // y-axis steps above the bottom one
    double yStep = 1.0;      // value between two steps
    int seriesCount = 0;
    int pointCount = 0;
    std::vector<double> values;         // series by series, pointCount values each
    std::vector<QColor> seriesColors;   // one per series
    QString header;
    int headerPixels = 13;   // font pixel sizes of the header and of the labels
    int labelPixels = 8;
    int axisWidth = 2;
    int lineWidth = 3;
    int markerSize = 3;
};

// Draws `chart` on `image` (which it erases first).
void DrawFloorChart(QImage& image, const FloorChart& chart);
