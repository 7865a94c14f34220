// The control itself: creation, picture, active canvas, dialogs and painting.
#include "DraventoGraph.h"

#include "DeferredCanvas.h"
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

const QColor kNavy(0, 0, 128);

// True for a colour on which white reads better than black: its relative luminance (sRGB
// channels made linear, weighted as the eye sees them) below the point where the two contrasts
// are equal.
bool DarkGround(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    const double luminance =
        0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    return luminance < 0.179;
}

} // namespace

TDraventoGraph::TDraventoGraph(QWidget* owner)
    : QWidget(owner),  // 1. the image control
      pictureCanvas_(std::make_unique<QtCanvas>(&picture_)),
      pictureCalls_(std::make_unique<DeferredCanvas>(*pictureCanvas_, picture_)),
      ownDialogs_(std::make_unique<QtGraphDialogs>(this)),
      sizingCursor_(std::make_unique<SizingCursor>()),
      screenPicture_(std::make_unique<ScreenPicture>())
{
    // 2. FBitmap (empty), FData and FValues are members.
    // 3.
    FData.GraphType = GraphTypeBars;
    FData.MarkerSize = 3;
    FData.PlotLeft = 45;
    FData.PlotTop = 40;
    FData.PlotWidth = 360;
    FData.PlotHeight = 250;
    // 4.
    FPrinting = false;
    FSchemeFileName = QStringLiteral("RAVUZOZ.INI");
    FSavedYStep = 1.0;
    FSavedYZeroOffset = 0;
    FSavedYLegendCount = 10;
    FLegendDragging = FInfoShown = FHasNegative = false;
    FInfoPoint = FInfoSeries = 0;
    // 5.
    FHeaderFontName = FLegendFontName = FAxisFontName = "Arial";
    FHeaderFontColor = FLegendFontColor = FAxisFontColor = kNavy;
    // 6.
    resize(25, 25);
    // 7.
    FColorScheme = 1;
    FDefaultGraphType = GraphTypeBars;
    FDefaultYLegends = 20;
    FAutoUpdateGraph = false;
    FMouseEdit = FMouseInfo = FShowLegend = true;
    FLegendWidth = 150;
    FThickLineWidth = FAxisLineWidth = 3;
    FHeaderFontSize = 16;
    FLegendFontSize = 7;
    FAxisFontSize = 9;
    // 8.
    ClearGraph();
    // 9.
    FData.Header = "Header";
    FData.XAxisHeader = "x-axis header";
    FData.YAxisHeader = "y-axis header";
    for (GraphText& legend : FData.SeriesLegends)
        legend = "Series Legend";
    // 10.
    for (int j = 1; j <= 25; ++j) {
        FValues.At(1, j) = j * 3.65;
        FValues.At(2, j) = j * 0.5;
        FValues.At(3, j) = 100 - 3 * j;
        FValues.At(4, j) = (j % 3) * 13.2;
        for (int s = 5; s <= 10; ++s)
            FValues.At(s, j) = 0.0;
        FData.PointAverages[j] = 0.0;
    }
    // 11.
    FillYAxisLabels(FData);
    // 12.
    for (int p = 1; p <= MaxGraphPoints; ++p)
        FData.PointLabels[p] = QString::number(p);
    // 13.
    AutoScale();
}

TDraventoGraph::~TDraventoGraph()
{
    pictureCalls_->Discard();
    pictureCanvas_->Finish();
}

const QImage& TDraventoGraph::Picture() const
{
    DrawPendingPicture();
    return picture_;
}

void TDraventoGraph::DrawPendingPicture() const
{
    pictureCalls_->Draw();
}

GraphData& WritableRecord(TDraventoGraph& graph)
{
    return graph.FData;
}

double TDraventoGraph::Value(int series, int point) const
{
    return GraphValues::InRange(series, point) ? FValues.At(series, point) : 0.0;
}

void TDraventoGraph::SetDialogs(GraphDialogs* dialogs)
{
    dialogs_ = dialogs;
}

QString TDraventoGraph::SchemeFilePath() const
{
    return FindSchemeFile(QCoreApplication::applicationDirPath(), FSchemeFileName);
}

void TDraventoGraph::SetStretch(bool value)
{
    stretch_ = value;
    update();
}

void TDraventoGraph::SetTransparent(bool value)
{
    transparent_ = value;
    transparentPictureValid_ = false;
    update();
}

QImage& TDraventoGraph::EnsurePicture()
{
    if (picture_.isNull()) {
        picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        screenPicture_->LogicalReplaced();
    }
    return picture_;
}

Canvas& TDraventoGraph::ActiveCanvas()
{
    if (FPrinting && printerCanvas_)
        return *printerCanvas_;
    if (canvasOverride_)
        return *canvasOverride_;
    EnsurePicture();
    if (devicePixelRatioF() == 1.0) {
        screenPicture_->LogicalDrawnAlone();
        return *pictureCalls_;
    }
    FollowScreenRatio();
    return screenPicture_->Mirror(*pictureCalls_);
}

const QImage& TDraventoGraph::ShownPicture() const
{
    const QImage& screen = screenPicture_->Image();
    if (devicePixelRatioF() != 1.0 && !screen.isNull() && screen.devicePixelRatio() == devicePixelRatioF())
        return screen;
    return Picture();
}

void TDraventoGraph::FollowScreenRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (screenPicture_->Follows(picture_.size(), ratio))
        return;
    // The screen's picture starts again from the logical one, which must hold all its drawing.
    DrawPendingPicture();
    transparentPictureValid_ = false;
    if (!screenPicture_->Follow(picture_, ratio) || screenRenderPending_)
        return;
    screenRenderPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            screenRenderPending_ = false;
            if (!FPrinting)
                DrawGraph();
        },
        Qt::QueuedConnection);
}

GraphStyle TDraventoGraph::CurrentStyle() const
{
    GraphStyle style;
    style.header = {FHeaderFontName, FHeaderFontSize, FHeaderFontColor};
    style.legend = {FLegendFontName, FLegendFontSize, FLegendFontColor};
    style.axis = {FAxisFontName, FAxisFontSize, FAxisFontColor};
    style.thickLineWidth = BoundedRenderLength(FThickLineWidth);
    style.axisLineWidth = BoundedRenderLength(FAxisLineWidth);
    style.colorScheme = FColorScheme;
    return style;
}

void TDraventoGraph::PictureChanged()
{
    transparentPictureValid_ = false;
    update();
}

TDraventoGraph::DrawingSession::DrawingSession(TDraventoGraph& graph)
    : graph_(graph),
      draw_(graph.ActiveCanvas(), graph.CurrentStyle(), ColorSchemeSnapshot::Load(graph.SchemeFilePath()))
{
}

TDraventoGraph::DrawingSession::~DrawingSession()
{
    draw_.ActiveCanvas().Finish();
    if (!graph_.FPrinting)
        graph_.PictureChanged();
}

void TDraventoGraph::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    // At ratio 1 the logical picture is shown, with what was kept for it; at another ratio the
    // screen's picture, which gets its drawing at once.
    if (devicePixelRatioF() == 1.0)
        DrawPendingPicture();
    else
        FollowScreenRatio();
    const QImage* shown = &ShownPicture();
    if (transparent_) {
        if (!transparentPictureValid_ || transparentPicture_.devicePixelRatio() != shown->devicePixelRatio()) {
            // Every pixel of the bottom-left pixel's colour lets the window behind show through.
            transparentPicture_ = shown->convertToFormat(QImage::Format_ARGB32);
            const QRgb key = transparentPicture_.pixel(0, transparentPicture_.height() - 1);
            for (int y = 0; y < transparentPicture_.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(transparentPicture_.scanLine(y));
                for (int x = 0; x < transparentPicture_.width(); ++x)
                    if (line[x] == key)
                        line[x] = 0;
            }
            transparentPictureValid_ = true;
        }
        shown = &transparentPicture_;
    }
    QPainter painter(this);
    // The chart's colours are made for a light ground: on a dark window what it lets through
    // lies on a white panel of its own, as on a light theme.
    if (transparent_ && DarkGround(palette().color(QPalette::Window)))
        painter.fillRect(rect(), Qt::white);
    if (stretch_ && picture_.size() != size())
        painter.drawImage(rect(), *shown);
    else
        painter.drawImage(QPointF(0, 0), *shown);
}

ActiveCanvasOverride::ActiveCanvasOverride(TDraventoGraph& graph, Canvas& printerCanvas)
    : graph_(graph), oldPrinting_(graph.FPrinting), oldCanvas_(graph.printerCanvas_)
{
    graph_.printerCanvas_ = &printerCanvas;
    graph_.FPrinting = true;
}

ActiveCanvasOverride::~ActiveCanvasOverride()
{
    graph_.FPrinting = oldPrinting_;
    graph_.printerCanvas_ = oldCanvas_;
}
