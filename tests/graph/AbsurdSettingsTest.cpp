// Every graph type under absurd settings, values and records, on a picture from 0 x 0 up and
// on a printer page: nothing may crash or overflow (the sanitizer build runs this too), and no
// text reads "inf" or "nan".
#include "GraphTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <limits>
#include <ostream>

namespace Dravento {

namespace {

// The int and double limits the cases push into setters, values and the record; kDenormal is the
// smallest positive subnormal double, kHuge the largest finite one.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHuge = std::numeric_limits<double>::max();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

// One absurd setup: its name labels the test and its traces, and apply is run on the graph once
// before AutoScale and once after it.
struct AbsurdCase {
    const char* name;
    std::function<void(TDraventoGraph&)> apply;
};

// Stores the values at points 1, 2, 3 and so on, each in series 1 and negated in series 2, so
// every value is drawn with both signs; {kInf, -kInf, 3} gives series 1 inf, -inf, 3 and series 2
// -inf, inf, -3.
void FillValues(TDraventoGraph& g, std::initializer_list<double> values)
{
    int p = 1;
    for (const double v : values) {
        g.SetValue(1, p, v);
        g.SetValue(2, p, -v);
        ++p;
    }
}

// The DefaultYLegends cases call ClearGraph after the setter because ClearGraph is where the Y
// legend count is taken from it, as ClearGraphTakesAtLeastOneStepFromDefaultYLegends shows.
const AbsurdCase kCases[] = {
    {"negative DefaultYLegends", [](TDraventoGraph& g) { g.SetDefaultYLegends(-5); g.ClearGraph(); FillValues(g, {1, 2}); }},
    {"huge DefaultYLegends", [](TDraventoGraph& g) { g.SetDefaultYLegends(kIntMax); g.ClearGraph(); FillValues(g, {1, 2}); }},
    {"LegendWidth near the int limits", [](TDraventoGraph& g) { g.SetLegendWidth(kIntMax - 1); }},
    {"LegendWidth at the lowest int", [](TDraventoGraph& g) { g.SetLegendWidth(kIntMin); }},
    {"line widths huge", [](TDraventoGraph& g) { g.SetThickLineWidth(kIntMax); g.SetAxisLineWidth(kIntMax); }},
    {"fonts huge", [](TDraventoGraph& g) {
         g.SetHeaderFontSize(kIntMax); g.SetLegendFontSize(kIntMax); g.SetAxisFontSize(kIntMax); }},
    {"line widths and fonts negative or 0", [](TDraventoGraph& g) {
         g.SetThickLineWidth(kIntMin); g.SetAxisLineWidth(0);
         g.SetHeaderFontSize(0); g.SetLegendFontSize(-7); g.SetAxisFontSize(kIntMin); }},
    {"infinities", [](TDraventoGraph& g) { FillValues(g, {kInf, -kInf, 3}); }},
    {"NaN", [](TDraventoGraph& g) { FillValues(g, {kNaN, 1}); }},
    {"the largest doubles", [](TDraventoGraph& g) { FillValues(g, {kHuge, kHuge, 1.7e308}); }},
    {"denormals", [](TDraventoGraph& g) { g.ClearGraph(); FillValues(g, {kDenormal, -kDenormal}); }},
    {"all values 0", [](TDraventoGraph& g) { g.ClearGraph(); }},
    {"plot rectangle at the int limits", [](TDraventoGraph& g) { g.SetPlotRect(kIntMin, kIntMax, kIntMax, kIntMin); g.SetMarkerSize(kIntMax); }},
    {"scale at the limits", [](TDraventoGraph& g) { g.SetScale(kHuge, kIntMax); g.SetYLegendCount(30); }},
    {"scale tiny and negative", [](TDraventoGraph& g) { g.SetScale(-kDenormal, kIntMin); }},
    {"record beyond every range", [](TDraventoGraph& g) {
         // Writes the record directly, past the checked setters, so the render itself meets
         // counts, a step and an offset that no setter would store.
         GraphData& d = WritableRecord(g);
         d.PointCount = kIntMin; d.SeriesCount = kIntMax; d.YLegendCount = kIntMin;
         d.YStep = kNaN; d.YZeroOffset = kIntMax; d.MarkerSize = kIntMin; }},
    {"record counts huge, step infinite", [](TDraventoGraph& g) {
         GraphData& d = WritableRecord(g);
         d.PointCount = kIntMax; d.SeriesCount = kIntMin; d.YLegendCount = kIntMax; d.YStep = -kInf; }},
};

// The case by its name in test names and messages.
void PrintTo(const AbsurdCase& c, std::ostream* os)
{
    *os << c.name;
}

// Texts drawn that a number could only have given as an overflow or an invalid value.
QStringList BadTexts(const RecordingCanvas& canvas)
{
    // Scans every TextOut call; the match is case-insensitive and on any substring, so "INF",
    // "NaN" or "-inf" inside a longer text are all caught.
    QStringList bad;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("TextOut")))
        if (call.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
            call.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
            bad << call.text;
    return bad;
}

} // namespace

// Value-parameterized suite: one test instance per entry of kCases.
class AbsurdSettings : public testing::TestWithParam<AbsurdCase> {};

TEST_P(AbsurdSettings, EveryGraphTypeRendersOnScreenAndPageWithoutOverflowOrInfTexts)
{
    const AbsurdCase& c = GetParam();
    // Every case is tried with types 1 to 10 and also with 0 and -1.
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, -1}) {
        for (const QSize size : {QSize(0, 0), QSize(300, 200)}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", " << size.width() << " x " << size.height());
            // A new graph and new scripted dialogs for each type and size, so nothing one render
            // leaves behind reaches the next.
            ScriptedGraphDialogs dialogs;
            TDraventoGraph graph;
            graph.SetDialogs(&dialogs);
            graph.resize(size);
            graph.SetDefaultGraphType(type);
            c.apply(graph);
            graph.AutoScale();
            c.apply(graph);  // again, for what AutoScale recomputed
            // The type is set again before each of the two renders.
            graph.SetGraphType(type);
            graph.ResizeGraph();
            graph.DrawPresetLineGraph();
            graph.SetGraphType(type);
            graph.DrawGraph();
            graph.ShowValueInfo(10, 10, 1, 0);
            EXPECT_FALSE(graph.Picture().isNull());

            RecordingCanvas page;
            // The printer page goes to its own recording canvas and is checked for bad texts
            // before the screen render is recorded.
            PrintGraphOn(graph, page, QSize(9921, 14031));
            EXPECT_EQ(QStringList(), BadTexts(page));
            RecordingCanvas screen;
            // Routes the picture's drawing to a recording canvas so the screen texts can be
            // checked; it is set back to nullptr below because screen is destroyed before graph
            // and must not be left pointed to.
            SetPictureCanvas(graph, &screen);
            graph.DrawGraph();
            graph.ShowValueInfo(10, 10, 1, 0);
            graph.ShowValueInfo(10, 10, 2, 2);
            EXPECT_EQ(QStringList(), BadTexts(screen));
            SetPictureCanvas(graph, nullptr);
        }
    }
}

// Test names keep only the letters and digits of the case name, since gtest names may not hold
// spaces or punctuation: "LegendWidth near the int limits" becomes "LegendWidthneartheintlimits";
// the unsigned char cast keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Cases, AbsurdSettings, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AbsurdCase>& each) {
                             std::string name;
                             for (const char ch : std::string(each.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

} // namespace Dravento
