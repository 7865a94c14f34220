// The control itself: creation, picture, active canvas, dialogs and painting.
#include "DraventoGraph.h"

#include "DeferredCanvas.h"
#include "DraventoGraphPrivate.h"
#include "GraphTestHooks.h"
#include "DrawingSession.h"
#include "GraphScale.h"
#include "QtCanvas.h"
#include "SchemeFile.h"
#include "SizingCursor.h"
#include "ScreenPicture.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

// The default colour of the header, legend and axis fonts.
const QColor kNavy(0, 0, 128);

// True for a colour on which white reads better than black: its relative luminance (sRGB
// channels made linear, weighted as the eye sees them) below the point where the two contrasts
// are equal.
bool DarkGround(const QColor& colour)
{
    // The sRGB transfer curve undone for one channel in 0..1; mid grey 0.5 becomes about 0.214.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    const double luminance =
        0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    // White gives 1.0 and is not dark; black gives 0 and is; mid grey, at about 0.214, counts as
    // light.
    return luminance < 0.179;
}

} // namespace

// The deferred canvas is built on the picture canvas made just before it, and both draw into
// picture_.
TDraventoGraphPrivate::TDraventoGraphPrivate(TDraventoGraph& graph)
    : q(graph),
      pictureCanvas_(std::make_unique<QtCanvas>(&picture_)),
      pictureCalls_(std::make_unique<DeferredCanvas>(*pictureCanvas_, picture_)),
      ownDialogs_(std::make_unique<QtGraphDialogs>(&graph)),
      sizingCursor_(std::make_unique<SizingCursor>()),
      screenPicture_(std::make_unique<ScreenPicture>())
{
}

TDraventoGraphPrivate::~TDraventoGraphPrivate() = default;

TDraventoGraph::TDraventoGraph(QWidget* owner)
    : QWidget(owner),  // 1. the image control
      d_(std::make_unique<TDraventoGraphPrivate>(*this))
{
    TDraventoGraphPrivate* const d = d_.get();
    // 2. The bitmap (the picture, empty until something draws), FData and FValues are members
    // of the private data.
    // 3.
    d->FData.GraphType = GraphTypeBars;
    // The plot area's default position and size, in pixels within the picture.
    d->FData.MarkerSize = 3;
    d->FData.PlotLeft = 45;
    d->FData.PlotTop = 40;
    d->FData.PlotWidth = 360;
    d->FData.PlotHeight = 250;
    // 4.
    d->FPrinting = false;
    // The scheme file name is resolved against the application's folder by SchemeFilePath at every
    // drawing session.
    d->FSchemeFileName = QStringLiteral("RAVUZOZ.INI");
    d->FSavedYStep = 1.0;
    d->FSavedYZeroOffset = 0;
    d->FSavedYLegendCount = 10;
    d->FLegendDragging = d->FInfoShown = d->FHasNegative = false;
    d->FInfoPoint = d->FInfoSeries = 0;
    // 5.
    d->FHeaderFontName = d->FLegendFontName = d->FAxisFontName = "Arial";
    d->FHeaderFontColor = d->FLegendFontColor = d->FAxisFontColor = kNavy;
    // 6.
    resize(25, 25);
    // 7.
    d->FColorScheme = 1;
    d->FDefaultGraphType = GraphTypeBars;
    d->FDefaultYLegends = 20;
    d->FAutoUpdateGraph = false;
    d->FMouseEdit = d->FMouseInfo = d->FShowLegend = true;
    d->FLegendWidth = 150;
    d->FThickLineWidth = d->FAxisLineWidth = 3;
    d->FHeaderFontSize = 16;
    d->FLegendFontSize = 7;
    d->FAxisFontSize = 9;
    // 8.
    ClearGraph();
    // 9.
    d->FData.Header = "Header";
    d->FData.XAxisHeader = "x-axis header";
    d->FData.YAxisHeader = "y-axis header";
    for (GraphText& legend : d->FData.SeriesLegends)
        legend = "Series Legend";
    // 10.
    for (int j = 1; j <= 25; ++j) {
        d->FValues.At(1, j) = j * 3.65;
        d->FValues.At(2, j) = j * 0.5;
        d->FValues.At(3, j) = 100 - 3 * j;
        d->FValues.At(4, j) = (j % 3) * 13.2;
        for (int s = 5; s <= 10; ++s)
            d->FValues.At(s, j) = 0.0;
        d->FData.PointAverages[j] = 0.0;
    }
    // 11.
    FillYAxisLabels(d->FData);
    // 12.
    for (int p = 1; p <= MaxGraphPoints; ++p)
        d->FData.PointLabels[p] = QString::number(p);
    // 13.
    AutoScale();
}

TDraventoGraph::~TDraventoGraph()
{
    // The deferred calls are handled by Discard before the picture canvas they draw into is
    // finished.
    d_->pictureCalls_->Discard();
    d_->pictureCanvas_->Finish();
}

// Published properties.
int TDraventoGraph::ColorScheme() const { return d_->FColorScheme; }
// These setters only store the value: unlike SetStretch and SetTransparent they call no update, so
// nothing changes on screen until the next drawing.
void TDraventoGraph::SetColorScheme(int value) { d_->FColorScheme = value; }
int TDraventoGraph::DefaultGraphType() const { return d_->FDefaultGraphType; }
void TDraventoGraph::SetDefaultGraphType(int value) { d_->FDefaultGraphType = value; }
int TDraventoGraph::DefaultYLegends() const { return d_->FDefaultYLegends; }
void TDraventoGraph::SetDefaultYLegends(int value) { d_->FDefaultYLegends = value; }
bool TDraventoGraph::AutoUpdateGraph() const { return d_->FAutoUpdateGraph; }
void TDraventoGraph::SetAutoUpdateGraph(bool value) { d_->FAutoUpdateGraph = value; }
bool TDraventoGraph::MouseEdit() const { return d_->FMouseEdit; }
void TDraventoGraph::SetMouseEdit(bool value) { d_->FMouseEdit = value; }
bool TDraventoGraph::MouseInfo() const { return d_->FMouseInfo; }
void TDraventoGraph::SetMouseInfo(bool value) { d_->FMouseInfo = value; }
bool TDraventoGraph::ShowLegend() const { return d_->FShowLegend; }
void TDraventoGraph::SetShowLegend(bool value) { d_->FShowLegend = value; }
int TDraventoGraph::LegendWidth() const { return d_->FLegendWidth; }
void TDraventoGraph::SetLegendWidth(int value) { d_->FLegendWidth = value; }
int TDraventoGraph::ThickLineWidth() const { return d_->FThickLineWidth; }
void TDraventoGraph::SetThickLineWidth(int value) { d_->FThickLineWidth = value; }
int TDraventoGraph::AxisLineWidth() const { return d_->FAxisLineWidth; }
void TDraventoGraph::SetAxisLineWidth(int value) { d_->FAxisLineWidth = value; }
int TDraventoGraph::HeaderFontSize() const { return d_->FHeaderFontSize; }
void TDraventoGraph::SetHeaderFontSize(int value) { d_->FHeaderFontSize = value; }
int TDraventoGraph::LegendFontSize() const { return d_->FLegendFontSize; }
void TDraventoGraph::SetLegendFontSize(int value) { d_->FLegendFontSize = value; }
int TDraventoGraph::AxisFontSize() const { return d_->FAxisFontSize; }
void TDraventoGraph::SetAxisFontSize(int value) { d_->FAxisFontSize = value; }
QColor TDraventoGraph::HeaderFontColor() const { return d_->FHeaderFontColor; }
void TDraventoGraph::SetHeaderFontColor(const QColor& value) { d_->FHeaderFontColor = value; }
QColor TDraventoGraph::LegendFontColor() const { return d_->FLegendFontColor; }
void TDraventoGraph::SetLegendFontColor(const QColor& value) { d_->FLegendFontColor = value; }
QColor TDraventoGraph::AxisFontColor() const { return d_->FAxisFontColor; }
void TDraventoGraph::SetAxisFontColor(const QColor& value) { d_->FAxisFontColor = value; }

bool TDraventoGraph::Stretch() const { return d_->stretch_; }
bool TDraventoGraph::Transparent() const { return d_->transparent_; }
bool TDraventoGraph::FitToWidget() const { return d_->fitToWidget_; }
void TDraventoGraph::SetFitToWidget(bool value) { d_->fitToWidget_ = value; }

const GraphData& TDraventoGraph::Data() const { return d_->FData; }
bool TDraventoGraph::ValueInfoShown() const { return d_->FInfoShown; }
bool TDraventoGraph::HasNegative() const { return d_->FHasNegative; }
bool TDraventoGraph::Printing() const { return d_->FPrinting; }

SavedScale TDraventoGraph::LastRenderScale() const
{
    // The offset, step and label count that the constructor set, until something changes them.
    return {d_->FSavedYZeroOffset, d_->FSavedYStep, d_->FSavedYLegendCount};
}

GraphDialogs& TDraventoGraph::Dialogs() const
{
    // Dialogs set by SetDialogs take precedence; SetDialogs(nullptr) brings back the control's
    // own.
    return d_->dialogs_ ? *d_->dialogs_ : *d_->ownDialogs_;
}

void TDraventoGraph::SetSchemeFileName(const QString& name) { d_->FSchemeFileName = name; }
QString TDraventoGraph::SchemeFileName() const { return d_->FSchemeFileName; }

QImage TDraventoGraph::Picture() const
{
    // Pending deferred drawing reaches the picture before it is handed out.
    return d_->CurrentPicture();
}

const QImage& TDraventoGraphPrivate::CurrentPicture() const
{
    DrawPendingPicture();
    return picture_;
}

void TDraventoGraphPrivate::DrawPendingPicture() const
{
    pictureCalls_->Draw();
}

GraphData& WritableRecord(TDraventoGraph& graph)
{
    // Writes to the record from here pass by every setter and its checks.
    return TDraventoGraphPrivate::Of(graph).FData;
}

void SetPictureCanvas(TDraventoGraph& graph, Canvas* canvas)
{
    // While set and not printing, ActiveCanvas gives this canvas instead of the picture; nullptr
    // restores the picture.
    TDraventoGraphPrivate::Of(graph).canvasOverride_ = canvas;
}

double TDraventoGraph::Value(int series, int point) const
{
    // Out-of-range indices give 0.0 instead of reading the value store.
    return GraphValues::InRange(series, point) ? d_->FValues.At(series, point) : 0.0;
}

void TDraventoGraph::SetDialogs(GraphDialogs* dialogs)
{
    d_->dialogs_ = dialogs;
}

QString TDraventoGraph::SchemeFilePath() const
{
    return FindSchemeFile(QCoreApplication::applicationDirPath(), d_->FSchemeFileName);
}

void TDraventoGraph::SetStretch(bool value)
{
    d_->stretch_ = value;
    update();
}

void TDraventoGraph::SetTransparent(bool value)
{
    d_->transparent_ = value;
    d_->transparentPictureValid_ = false;
    update();
}

QImage& TDraventoGraphPrivate::EnsurePicture()
{
    if (picture_.isNull()) {
        // Made only when none exists yet, at the widget's size but at least 1 by 1 pixel, and
        // filled white; later resizes of the widget leave an existing picture's size as it is.
        picture_ = QImage(std::max(1, q.width()), std::max(1, q.height()), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        screenPicture_->LogicalReplaced();
    }
    return picture_;
}

Canvas& TDraventoGraphPrivate::ActiveCanvas()
{
    // The order decides: a printer canvas during printing, then a canvas set by SetPictureCanvas,
    // then the picture itself.
    if (FPrinting && printerCanvas_)
        return *printerCanvas_;
    if (canvasOverride_)
        return *canvasOverride_;
    EnsurePicture();
    // At ratio 1, drawing into the picture is deferred and done when the picture is needed; at
    // another ratio it goes through the screen picture's mirror.
    if (q.devicePixelRatioF() == 1.0) {
        screenPicture_->LogicalDrawnAlone();
        return *pictureCalls_;
    }
    FollowScreenRatio();
    // The mirror starts from the picture canvas's state: the drawings kept for it come first.
    pictureCalls_->RunLater();
    return screenPicture_->Mirror(*pictureCalls_);
}

QImage TDraventoGraph::ShownPicture() const
{
    return d_->CurrentShownPicture();
}

const QImage& TDraventoGraphPrivate::CurrentShownPicture() const
{
    const QImage& screen = screenPicture_->Image();
    // The screen picture is shown only at a ratio other than 1, and only once it exists at that
    // same ratio; otherwise the logical picture, with its pending drawing done.
    if (q.devicePixelRatioF() != 1.0 && !screen.isNull() && screen.devicePixelRatio() == q.devicePixelRatioF())
        return screen;
    return CurrentPicture();
}

void TDraventoGraphPrivate::FollowScreenRatio()
{
    const qreal ratio = q.devicePixelRatioF();
    // Already following this size and ratio: nothing to do.
    if (screenPicture_->Follows(picture_.size(), ratio))
        return;
    // The screen's picture starts again from the logical one, which must hold all its drawing.
    DrawPendingPicture();
    transparentPictureValid_ = false;
    // At most one redraw is queued however often this runs before it happens, and a queued redraw
    // that finds printing under way draws nothing.
    if (!screenPicture_->Follow(picture_, ratio) || screenRenderPending_)
        return;
    screenRenderPending_ = true;
    QMetaObject::invokeMethod(
        &q,
        [this] {
            screenRenderPending_ = false;
            if (!FPrinting)
                RedrawShown();
        },
        Qt::QueuedConnection);
}

namespace {

// The dialogs of a render that only draws again what is shown: none opens.
class NoDialogs : public GraphDialogs {
public:
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void ShowMessage(const QString&) override {}
};

} // namespace

void TDraventoGraphPrivate::RedrawShown()
{
    // The render normalises the record and remembers the scale it found, and a render of an
    // unsupported type shows its message: all of that happened at the render being redrawn.
    // This one draws the same picture and leaves everything else as that render left it.
    const GraphData data = FData;
    // Everything the render changes beyond the picture is saved here and put back after it.
    const SavedScale saved{FSavedYZeroOffset, FSavedYStep, FSavedYLegendCount};
    const Render last = lastRender_;
    GraphDialogs* const dialogs = dialogs_;
    NoDialogs none;
    // Swapped in so that the redraw cannot open a message or input box; the caller's dialogs are
    // set again right after.
    dialogs_ = &none;
    q.DrawGraph();
    dialogs_ = dialogs;
    FData = data;
    FSavedYZeroOffset = saved.YZeroOffset;
    FSavedYStep = saved.YStep;
    FSavedYLegendCount = saved.YLegendCount;
    lastRender_ = last;
}

GraphStyle TDraventoGraphPrivate::CurrentStyle() const
{
    GraphStyle style;
    style.header = {FHeaderFontName, FHeaderFontSize, FHeaderFontColor};
    style.legend = {FLegendFontName, FLegendFontSize, FLegendFontColor};
    style.axis = {FAxisFontName, FAxisFontSize, FAxisFontColor};
    // Both line widths pass through BoundedRenderLength before they reach the drawing.
    style.thickLineWidth = BoundedRenderLength(FThickLineWidth);
    style.axisLineWidth = BoundedRenderLength(FAxisLineWidth);
    style.colorScheme = FColorScheme;
    return style;
}

void TDraventoGraphPrivate::PictureChanged()
{
    // The next paint rebuilds the transparent copy from the changed picture; update schedules that
    // paint.
    transparentPictureValid_ = false;
    q.update();
}

// Each session takes the canvas ActiveCanvas chooses at that moment, a copy of the current style
// and a new reading of the scheme file, so an edited file applies from the next session on.
DrawingSession::DrawingSession(TDraventoGraph& graph)
    : graph_(graph),
      draw_(TDraventoGraphPrivate::Of(graph).ActiveCanvas(), TDraventoGraphPrivate::Of(graph).CurrentStyle(),
            ColorSchemeSnapshot::Load(graph.SchemeFilePath()))
{
}

DrawingSession::~DrawingSession()
{
    // The canvas the session drew on is finished; a printed page leaves the screen picture and its
    // repaint alone.
    draw_.ActiveCanvas().Finish();
    TDraventoGraphPrivate& d = TDraventoGraphPrivate::Of(graph_);
    if (!d.FPrinting)
        d.PictureChanged();
}

void TDraventoGraph::paintEvent(QPaintEvent*)
{
    TDraventoGraphPrivate* const d = d_.get();
    // Before the first drawing there is no picture and the widget paints nothing.
    if (d->picture_.isNull())
        return;
    // At ratio 1 the logical picture is shown, with what was kept for it; at another ratio the
    // screen's picture, which gets its drawing at once.
    if (devicePixelRatioF() == 1.0)
        d->DrawPendingPicture();
    else
        d->FollowScreenRatio();
    const QImage* shown = &d->CurrentShownPicture();
    if (d->transparent_) {
        // Rebuilt after any change of the picture and when the shown image's pixel ratio is not
        // the one the copy was made at.
        if (!d->transparentPictureValid_ || d->transparentPicture_.devicePixelRatio() != shown->devicePixelRatio()) {
            // Every pixel of the bottom-left pixel's colour lets the window behind show through.
            d->transparentPicture_ = shown->convertToFormat(QImage::Format_ARGB32);
            QImage& picture = d->transparentPicture_;
            // The key is the bottom-left pixel; every pixel of exactly that value becomes 0, fully
            // transparent.
            const QRgb key = picture.pixel(0, picture.height() - 1);
            for (int y = 0; y < picture.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x)
                    if (line[x] == key)
                        line[x] = 0;
            }
            d->transparentPictureValid_ = true;
        }
        shown = &d->transparentPicture_;
    }
    QPainter painter(this);
    // The chart's colours are made for a light ground: on a dark window what it lets through
    // lies on a white panel of its own, as on a light theme.
    if (d->transparent_ && DarkGround(palette().color(QPalette::Window)))
        painter.fillRect(rect(), Qt::white);
    // Scaled to the widget only when stretching is on and the logical picture's size differs from
    // the widget's; otherwise drawn at the top-left corner at its own size.
    if (d->stretch_ && d->picture_.size() != size())
        painter.drawImage(rect(), *shown);
    else
        painter.drawImage(QPointF(0, 0), *shown);
}

// While this object lives, ActiveCanvas gives the printer canvas; the old flag and canvas are kept
// so that the destructor restores them and nested overrides unwind in order.
ActiveCanvasOverride::ActiveCanvasOverride(TDraventoGraph& graph, Canvas& printerCanvas)
    : graph_(TDraventoGraphPrivate::Of(graph)), oldPrinting_(graph_.FPrinting), oldCanvas_(graph_.printerCanvas_)
{
    graph_.printerCanvas_ = &printerCanvas;
    graph_.FPrinting = true;
}

ActiveCanvasOverride::~ActiveCanvasOverride()
{
    graph_.FPrinting = oldPrinting_;
    graph_.printerCanvas_ = oldCanvas_;
}
