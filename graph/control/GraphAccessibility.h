#pragma once
// What assistive tools say of the chart: its name and a description of what it shows.

#include "GraphData.h"
#include "GraphValues.h"

#include <QString>

class QWidget;

namespace Dravento {

// The header, then each series's legend (its number when it has none) with the value of its
// last point, as the value box writes it: "Jean Dupont. 1 : 64,000; Poids : 70,100."
QString GraphDescription(const GraphData& data, const GraphValues& values);

// Gives `chart` the description of what the last render drew, and the header as its name
// while its owner has given it no name of its own.
void DescribeChart(QWidget& chart, const GraphData& data, const GraphValues& values);

} // namespace Dravento
