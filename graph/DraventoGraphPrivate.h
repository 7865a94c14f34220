#pragma once
// The state of a TDraventoGraph and the functions that only the library calls: the control's
// private data, kept out of the installed header.

#include "DraventoGraph.h"
#include "GraphValues.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class Canvas;
class DeferredCanvas;
class QtCanvas;
class ScreenPicture;
class SizingCursor;
struct GraphStyle;

class TDraventoGraphPrivate {
public:
    explicit TDraventoGraphPrivate(TDraventoGraph& graph);
    ~TDraventoGraphPrivate();
    TDraventoGraphPrivate(const TDraventoGraphPrivate&) = delete;
    TDraventoGraphPrivate& operator=(const TDraventoGraphPrivate&) = delete;

    // The private data of `graph`.
    static TDraventoGraphPrivate& Of(TDraventoGraph& graph) { return *graph.d_; }
    static const TDraventoGraphPrivate& Of(const TDraventoGraph& graph) { return *graph.d_; }

    // The canvas every primitive draws on: the printer's while FPrinting, else the picture's.
    Canvas& ActiveCanvas();
    // The settings of the primitives, from the properties and the font names.
    GraphStyle CurrentStyle() const;
    // The picture, created at the control's size when something draws before ResizeGraph.
    QImage& EnsurePicture();
    // Draws on the picture what the renders since the last look have kept for it.
    void DrawPendingPicture() const;
    // The picture, with what the renders kept for it drawn.
    const QImage& CurrentPicture() const;
    // The picture as the screen shows it (see TDraventoGraph::ShownPicture).
    const QImage& CurrentShownPicture() const;
    void PictureChanged();
    // Brings the screen's picture to the window's ratio; after the event being handled the
    // picture shown is drawn again (RedrawShown) when only a render can make it sharp.
    void FollowScreenRatio();
    // Draws what the last render drew again, at the screen's ratio, without changing the record,
    // the saved scale or showing a dialog.
    void RedrawShown();

    // The rendering operation that a fit to the control's size runs again.
    enum class Render { Graph, AutoScale, PresetLineGraph };

    TDraventoGraph& q;

    // Published property fields.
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

    // Private fields of the control.
    GraphData FData;
    GraphValues FValues;
    bool FPrinting = false;
    bool FLegendDragging = false;
    bool FInfoShown = false;
    bool FHasNegative = false;
    bool FResizeAfterPrint = false;  // ResizeGraph was called while printing
    QString FSchemeFileName;
    GraphText FHeaderFontName;
    GraphText FLegendFontName;
    GraphText FAxisFontName;
    std::int32_t FSavedYZeroOffset = 0;
    double FSavedYStep = 1.0;
    std::int32_t FMouseDownX = 0;
    std::int32_t FInfoPoint = 0;
    std::int32_t FInfoSeries = 0;
    std::int32_t FSavedYLegendCount = 10;

    // The picture shown (the control's bitmap, sized by ResizeGraph), its canvas, the canvas
    // the renders draw on (which keeps their calls until somebody looks at the picture), and
    // the platform side of the control.
    QImage picture_;
    std::unique_ptr<QtCanvas> pictureCanvas_;
    std::unique_ptr<DeferredCanvas> pictureCalls_;
    Canvas* canvasOverride_ = nullptr;
    Canvas* printerCanvas_ = nullptr;
    std::unique_ptr<GraphDialogs> ownDialogs_;
    GraphDialogs* dialogs_ = nullptr;
    bool stretch_ = false;
    bool transparent_ = false;
    QImage transparentPicture_;  // the picture with its background colour made transparent
    bool transparentPictureValid_ = false;
    std::unique_ptr<SizingCursor> sizingCursor_;  // shown during a legend drag
    std::unique_ptr<ScreenPicture> screenPicture_;  // the picture at the screen's ratio
    bool screenRenderPending_ = false;
    bool fitToWidget_ = false;
    Render lastRender_ = Render::Graph;
};

// For its lifetime, renders of `graph` go to `printerCanvas` with FPrinting true; at its end
// (also when an exception leaves the scope) the picture is the active canvas again.
class ActiveCanvasOverride {
public:
    ActiveCanvasOverride(TDraventoGraph& graph, Canvas& printerCanvas);
    ~ActiveCanvasOverride();
    ActiveCanvasOverride(const ActiveCanvasOverride&) = delete;
    ActiveCanvasOverride& operator=(const ActiveCanvasOverride&) = delete;

private:
    TDraventoGraphPrivate& graph_;
    bool oldPrinting_;
    Canvas* oldCanvas_;
};
