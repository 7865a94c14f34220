// The control itself: creation, properties, picture, active canvas and dialogs.
#include "DraventoGraph.h"

#include "DraventoGraphPrivate.h"
#include "GraphScale.h"
#include "MouseEditor.h"
#include "SchemeFile.h"

#include <QCoreApplication>

namespace Dravento {

namespace {

// Default colour of the header, legend and axis fonts, set in step 5 of the constructor.
const QColor kNavy(0, 0, 128);

// The dialogs of a render that only draws again what is shown: none opens.
class NoDialogs : public GraphDialogs {
public:
    // Answers as a cancelled query would, so a redraw never changes a text the user is asked for.
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void ShowMessage(const QString&) override {}
};

} // namespace

// Builds the picture with a callback into RedrawShown, and creates the control's own Qt dialogs
// and its mouse editor.
TDraventoGraphPrivate::TDraventoGraphPrivate(TDraventoGraph& graph)
    : q(graph),
      picture(graph,
              [this] {
                  // The picture's callback for drawing its shown frame again. During a print
                  // ActiveCanvas is the page, so a redraw then would draw on the page; it is
                  // skipped.
                  if (!printer.FPrinting)
                      RedrawShown();
              }),
      ownDialogs(std::make_unique<QtGraphDialogs>(&graph)),
      mouse(std::make_unique<MouseEditor>(graph))
{
}

TDraventoGraphPrivate::~TDraventoGraphPrivate() = default;

Canvas& TDraventoGraphPrivate::ActiveCanvas()
{
    // FPrinting with no printer canvas set still falls back to the picture's screen canvas.
    if (printer.FPrinting && printer.canvas)
        return *printer.canvas;
    return picture.ScreenCanvas();
}

void TDraventoGraphPrivate::RedrawShown()
{
    // The render normalises the record and remembers the scale it found, and a render of an
    // unsupported type shows its message: all of that happened at the render being redrawn.
    // This one draws the same picture and leaves everything else as that render left it.
    const GraphData data = record.FData;
    // Copies taken before DrawGraph, which overwrites the record, the saved scale and, when not
    // printing, lastRender.
    const SavedScale saved = record.Saved();
    const GraphRecord::Render last = record.lastRender;
    GraphDialogs* const callerDialogs = dialogs;
    NoDialogs none;
    // No dialog may open during the redraw; the caller's dialogs, where null means the control's
    // own, are put back after it.
    dialogs = &none;
    q.DrawGraph();
    dialogs = callerDialogs;
    record.FData = data;
    record.SetSaved(saved);
    // Without this, lastRender would read Graph, and a fitted resize would replay DrawGraph
    // instead of AutoScale or DrawPresetLineGraph.
    record.lastRender = last;
}

TDraventoGraph::TDraventoGraph(QWidget* owner)
    : QWidget(owner),  // 1. the image control
      d_(std::make_unique<TDraventoGraphPrivate>(*this))
{
    GraphProperties& p = d_->properties;
    GraphRecord& r = d_->record;
    // 2. The bitmap (the picture, empty until something draws), FData and FValues are members
    // of the private data.
    // 3.
    r.FData.GraphType = GraphTypeBars;
    // Plot rectangle in pixels; ResizeGraph later recomputes the width and height from the bitmap
    // size.
    r.FData.MarkerSize = 3;
    r.FData.PlotLeft = 45;
    r.FData.PlotTop = 40;
    r.FData.PlotWidth = 360;
    r.FData.PlotHeight = 250;
    // 4.
    d_->printer.FPrinting = false;
    // Only a name: SchemeFilePath resolves it in the application folder, ignoring case when the
    // exact name is missing.
    p.FSchemeFileName = QStringLiteral("RAVUZOZ.INI");
    // The scale DrawPresetLineGraph copies back into the record.
    r.FSavedYStep = 1.0;
    r.FSavedYZeroOffset = 0;
    r.FSavedYLegendCount = 10;
    r.FHasNegative = false;
    // 5.
    p.FHeaderFontName = p.FLegendFontName = p.FAxisFontName = "Arial";
    p.FHeaderFontColor = p.FLegendFontColor = p.FAxisFontColor = kNavy;
    // 6.
    resize(25, 25);
    // 7.
    p.FColorScheme = 1;
    p.FDefaultGraphType = GraphTypeBars;
    // ClearGraph in step 8 takes YLegendCount from this value (20), so these must be set first.
    p.FDefaultYLegends = 20;
    p.FAutoUpdateGraph = false;
    p.FMouseEdit = p.FMouseInfo = p.FShowLegend = true;
    p.FLegendWidth = 150;
    p.FThickLineWidth = p.FAxisLineWidth = 3;
    p.FHeaderFontSize = 16;
    p.FLegendFontSize = 7;
    p.FAxisFontSize = 9;
    // 8.
    ClearGraph();
    // 9.
    r.FData.Header = "Header";
    r.FData.XAxisHeader = "x-axis header";
    r.FData.YAxisHeader = "y-axis header";
    for (GraphText& legend : r.FData.SeriesLegends)
        legend = "Series Legend";
    // 10.
    for (int j = 1; j <= 25; ++j) {
        // Four sample series: at j = 4 they are 14.6, 2, 88 and 13.2.
        r.FValues.At(1, j) = j * 3.65;
        r.FValues.At(2, j) = j * 0.5;
        r.FValues.At(3, j) = 100 - 3 * j;
        r.FValues.At(4, j) = (j % 3) * 13.2;
        for (int s = 5; s <= 10; ++s)
            r.FValues.At(s, j) = 0.0;
        r.FData.PointAverages[j] = 0.0;
    }
    // 11.
    FillYAxisLabels(r.FData);
    // 12.
    for (int point = 1; point <= MaxGraphPoints; ++point)
        r.FData.PointLabels[point] = QString::number(point);
    // 13.
    AutoScale();
}

TDraventoGraph::~TDraventoGraph() = default;

// Published properties.
int TDraventoGraph::ColorScheme() const { return d_->properties.FColorScheme; }
void TDraventoGraph::SetColorScheme(int value) { d_->properties.FColorScheme = value; }
int TDraventoGraph::DefaultGraphType() const { return d_->properties.FDefaultGraphType; }
void TDraventoGraph::SetDefaultGraphType(int value) { d_->properties.FDefaultGraphType = value; }
int TDraventoGraph::DefaultYLegends() const { return d_->properties.FDefaultYLegends; }
void TDraventoGraph::SetDefaultYLegends(int value) { d_->properties.FDefaultYLegends = value; }
bool TDraventoGraph::AutoUpdateGraph() const { return d_->properties.FAutoUpdateGraph; }
void TDraventoGraph::SetAutoUpdateGraph(bool value) { d_->properties.FAutoUpdateGraph = value; }
bool TDraventoGraph::MouseEdit() const { return d_->properties.FMouseEdit; }
void TDraventoGraph::SetMouseEdit(bool value) { d_->properties.FMouseEdit = value; }
bool TDraventoGraph::MouseInfo() const { return d_->properties.FMouseInfo; }
void TDraventoGraph::SetMouseInfo(bool value) { d_->properties.FMouseInfo = value; }
bool TDraventoGraph::ShowLegend() const { return d_->properties.FShowLegend; }
void TDraventoGraph::SetShowLegend(bool value) { d_->properties.FShowLegend = value; }
int TDraventoGraph::LegendWidth() const { return d_->properties.FLegendWidth; }
void TDraventoGraph::SetLegendWidth(int value) { d_->properties.FLegendWidth = value; }
int TDraventoGraph::ThickLineWidth() const { return d_->properties.FThickLineWidth; }
void TDraventoGraph::SetThickLineWidth(int value) { d_->properties.FThickLineWidth = value; }
int TDraventoGraph::AxisLineWidth() const { return d_->properties.FAxisLineWidth; }
void TDraventoGraph::SetAxisLineWidth(int value) { d_->properties.FAxisLineWidth = value; }
int TDraventoGraph::HeaderFontSize() const { return d_->properties.FHeaderFontSize; }
void TDraventoGraph::SetHeaderFontSize(int value) { d_->properties.FHeaderFontSize = value; }
int TDraventoGraph::LegendFontSize() const { return d_->properties.FLegendFontSize; }
void TDraventoGraph::SetLegendFontSize(int value) { d_->properties.FLegendFontSize = value; }
int TDraventoGraph::AxisFontSize() const { return d_->properties.FAxisFontSize; }
void TDraventoGraph::SetAxisFontSize(int value) { d_->properties.FAxisFontSize = value; }
QColor TDraventoGraph::HeaderFontColor() const { return d_->properties.FHeaderFontColor; }
void TDraventoGraph::SetHeaderFontColor(const QColor& value) { d_->properties.FHeaderFontColor = value; }
QColor TDraventoGraph::LegendFontColor() const { return d_->properties.FLegendFontColor; }
void TDraventoGraph::SetLegendFontColor(const QColor& value) { d_->properties.FLegendFontColor = value; }
QColor TDraventoGraph::AxisFontColor() const { return d_->properties.FAxisFontColor; }
void TDraventoGraph::SetAxisFontColor(const QColor& value) { d_->properties.FAxisFontColor = value; }

// Stretch and transparency live on the picture rather than in the published properties.
bool TDraventoGraph::Stretch() const { return d_->picture.Stretch(); }
void TDraventoGraph::SetStretch(bool value) { d_->picture.SetStretch(value); }
bool TDraventoGraph::Transparent() const { return d_->picture.Transparent(); }
void TDraventoGraph::SetTransparent(bool value) { d_->picture.SetTransparent(value); }
// Read by resizeEvent: when true, each resize runs ResizeGraph and replays the last operation.
bool TDraventoGraph::FitToWidget() const { return d_->properties.fitToWidget; }
void TDraventoGraph::SetFitToWidget(bool value) { d_->properties.fitToWidget = value; }

const GraphData& TDraventoGraph::Data() const { return d_->record.FData; }
bool TDraventoGraph::HasNegative() const { return d_->record.FHasNegative; }
bool TDraventoGraph::Printing() const { return d_->printer.FPrinting; }
// The scale DrawGraph stored after its last render.
SavedScale TDraventoGraph::LastRenderScale() const { return d_->record.Saved(); }

double TDraventoGraph::Value(int series, int point) const
{
    // Indices outside the value grid read as 0 instead of failing.
    return GraphValues::InRange(series, point) ? d_->record.FValues.At(series, point) : 0.0;
}

GraphDialogs& TDraventoGraph::Dialogs() const
{
    // The caller's dialogs when SetDialogs gave some, else the control's own Qt dialogs.
    return d_->dialogs ? *d_->dialogs : *d_->ownDialogs;
}

void TDraventoGraph::SetDialogs(GraphDialogs* dialogs)
{
    // Kept as a raw pointer the control never deletes; null returns to the control's own dialogs.
    d_->dialogs = dialogs;
}

void TDraventoGraph::SetSchemeFileName(const QString& name) { d_->properties.FSchemeFileName = name; }
QString TDraventoGraph::SchemeFileName() const { return d_->properties.FSchemeFileName; }

QString TDraventoGraph::SchemeFilePath() const
{
    // Resolved on every call, which DrawingSession makes once per session, so a scheme file added
    // while running is found by the next drawing.
    return FindSchemeFile(QCoreApplication::applicationDirPath(), d_->properties.FSchemeFileName);
}

QImage TDraventoGraph::Picture() const
{
    return d_->picture.Current();
}

QImage TDraventoGraph::ShownPicture() const
{
    return d_->picture.CurrentShown();
}

void TDraventoGraph::paintEvent(QPaintEvent*)
{
    // Painting is left wholly to the picture.
    d_->picture.Paint();
}

} // namespace Dravento
