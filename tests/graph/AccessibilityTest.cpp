// What assistive tools are told of the chart: its name and a description of the last render.
#include "GraphIoSupport.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <functional>

namespace Dravento {

namespace {

// Gives the text the graph's accessible interface reports for the role, or "<no interface>" when
// Qt finds none, so a missing interface fails the comparison with a readable value instead of a
// null dereference.
QString Told(TDraventoGraph& graph, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&graph);
    return face ? face->text(text) : QStringLiteral("<no interface>");
}

} // namespace

TEST(GraphAccessibility, DescribesHeaderAndLastValueOfEachSeriesAfterEachRender)
{
    // A comma as decimal separator while the test runs, so values read as 64,000 and 69,250.
    DecimalSeparatorScope comma{QLatin1Char(',')};
    const struct {
        const char* name;
        std::function<void(TDraventoGraph&)> change;
        QString description;
    } rows[] = {
        {"the weight curve, series without legends", [](TDraventoGraph&) {},
         "Jean Dupont. 1 : 64,000; 2 : 70,100; 3 : 79,000."},
        {"legends name the series",
         [](TDraventoGraph& g) {
             g.SetSeriesLegend(2, QStringLiteral("Poids"));
             g.DrawGraph();
         },
         "Jean Dupont. 1 : 64,000; Poids : 70,100; 3 : 79,000."},
        {"a new last value, drawn at once",
         [](TDraventoGraph& g) {
             // With auto update on, SetValue redraws at once, so the new last value 69.25 is told;
             // the next row, without it, still tells 70,100.
             g.SetAutoUpdateGraph(true);
             g.SetValue(2, 9, 69.25);
         },
         "Jean Dupont. 1 : 64,000; 2 : 69,250; 3 : 79,000."},
        {"a set value is told only once drawn",
         [](TDraventoGraph& g) { g.SetValue(2, 9, 1.0); },
         "Jean Dupont. 1 : 64,000; 2 : 70,100; 3 : 79,000."},
        {"no values, no header", [](TDraventoGraph& g) {
             g.ClearGraph();
             g.SetHeader(QString());
             g.DrawGraph();
         },
         ""},
    };
    // Each row starts from a new graph with the weight curve drawn, then applies its change before
    // the description is read.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TDraventoGraph graph;
        DrawWeightCurve(graph);
        row.change(graph);
        EXPECT_EQ(row.description, Told(graph, QAccessible::Description));
    }
}

TEST(GraphAccessibility, NamedByItsHeaderUnlessItsOwnerNamedIt)
{
    TDraventoGraph graph;
    DrawWeightCurve(graph);
    EXPECT_EQ(QStringLiteral("Jean Dupont"), Told(graph, QAccessible::Name));
    graph.SetHeader(QStringLiteral("Marie Curie"));
    graph.DrawGraph();
    EXPECT_EQ(QStringLiteral("Marie Curie"), Told(graph, QAccessible::Name));

    // Once the owner sets an accessible name, a new header no longer renames the chart, while the
    // description still starts with the header.
    graph.setAccessibleName(QStringLiteral("Courbe du poids"));
    graph.SetHeader(QStringLiteral("Jean Dupont"));
    graph.DrawGraph();
    EXPECT_EQ(QStringLiteral("Courbe du poids"), Told(graph, QAccessible::Name));
    EXPECT_TRUE(Told(graph, QAccessible::Description).startsWith(QStringLiteral("Jean Dupont.")));
}

TEST(GraphAccessibility, PrintingLeavesTheScreensDescription)
{
    TDraventoGraph graph;
    DrawWeightCurve(graph);
    const QString before = Told(graph, QAccessible::Description);
    QImage page = WhiteImage(600, 800);
    QtCanvas canvas(&page);
    // The header is changed in the record just before printing, so a description refreshed by the
    // print would start with "Autre" and differ from before.
    WritableRecord(graph).Header = QStringLiteral("Autre");
    PrintGraphOn(graph, canvas, page.size());
    EXPECT_EQ(before, Told(graph, QAccessible::Description));
}

} // namespace Dravento
