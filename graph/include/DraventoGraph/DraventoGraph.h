#pragma once
// TDraventoGraph, the chart control: up to 100 series of 100 values drawn as one of nine
// graph types on its own picture, or on a printer page.
//
// How a render runs. Every operation that draws (AutoScale, ResizeGraph, DrawPresetLineGraph,
// SetValue and SetHeader with AutoUpdateGraph) ends in DrawGraph. DrawGraph opens a
// DrawingSession (control/DrawingSession.h): the primitives (render/GraphPrimitives.h) bound to
// the active canvas (the picture's, or the printer's while FPrinting) and to one reading of the
// colour-scheme file (colours/).
// It then runs the render sequence (render/RenderGraph.cpp), written once:
//   erase -> clamps -> PlotTop re-fit (screen only) -> y-axis labels
//   -> saved scale and type override (scale/GraphScale.cpp) -> render frame (RenderFrame.cpp)
//   -> DrawAxes -> DrawXLabelsAndLegends -> DrawHeader -> DrawXAxisHeader (GraphFrame.cpp)
//   -> one switch on GraphType to the type's drawing (DrawLineGraphs.cpp, ...).
// Each drawing receives one RenderContext: primitives, record, values, settings, frame.
// On screen the active canvas is a DeferredCanvas (canvas/): it measures texts at once but keeps
// the drawing calls, and drops those that a later render's full erase hides. A render of a
// picture nobody looks at yet lays out now and keeps its drawing, the second half of the same
// sequence. The calls reach the picture at the next look: paintEvent, Picture() (clipboard,
// tests); a resize discards them. The picture and its painting, stretched or transparent as the
// control is set, are control/GraphPicture.cpp's. On a screen whose device pixel ratio is not 1
// every screen session also draws the same calls at once on a ScreenPicture at that ratio
// (MirrorCanvas), and paintEvent shows that one; after a move to a screen of another ratio a
// render follows.
//
// Mouse (control/mouse/MouseEditor.cpp, an event filter on the control): a press above or below
// the plot opens the header's input box and renders; a press in the plot finds its point and
// series (HitTest.cpp) and draws the value box (render/ValueInfoBox.cpp, its numbers from
// scale/ValueText.cpp) in a session of its own, which the render at the release erases; a press
// on the plot's right edge drags the border to the legend under the sizing cursor. PrintGraph
// (control/GraphPrinting.cpp) lays the plot out for the page and renders through an
// ActiveCanvasOverride onto a QtCanvas on the printer's painter, begun by the library that
// the chart opens at the first print (output/, control/PageOutput.h); the picture stays.
// SaveGraph (GraphSaving.cpp) takes the same path onto an SVG (that library again) or PDF
// painter, or writes the picture as PNG. With FitToWidget a resize runs ResizeGraph and the last rendering operation (GraphFit.cpp).
//
// The control's state lies in TDraventoGraphPrivate (control/DraventoGraphPrivate.h, not
// installed), one part per concern; this header holds only the pointer to it.

#include "Export.h"
#include "GraphData.h"
#include "GraphDialogs.h"
#include "GraphTypes.h"
#include "Version.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QPrinter;
class QResizeEvent;

namespace Dravento {

class TDraventoGraphPrivate;

// The chart control. It owns its picture, its data record and its values.
class DRAVENTOGRAPH_EXPORT TDraventoGraph : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int ColorScheme READ ColorScheme WRITE SetColorScheme)
    Q_PROPERTY(int DefaultGraphType READ DefaultGraphType WRITE SetDefaultGraphType)
    Q_PROPERTY(int DefaultYLegends READ DefaultYLegends WRITE SetDefaultYLegends)
    Q_PROPERTY(bool AutoUpdateGraph READ AutoUpdateGraph WRITE SetAutoUpdateGraph)
    Q_PROPERTY(bool MouseEdit READ MouseEdit WRITE SetMouseEdit)
    Q_PROPERTY(bool MouseInfo READ MouseInfo WRITE SetMouseInfo)
    Q_PROPERTY(bool ShowLegend READ ShowLegend WRITE SetShowLegend)
    Q_PROPERTY(int LegendWidth READ LegendWidth WRITE SetLegendWidth)
    Q_PROPERTY(int ThickLineWidth READ ThickLineWidth WRITE SetThickLineWidth)
    Q_PROPERTY(int AxisLineWidth READ AxisLineWidth WRITE SetAxisLineWidth)
    Q_PROPERTY(int HeaderFontSize READ HeaderFontSize WRITE SetHeaderFontSize)
    Q_PROPERTY(int LegendFontSize READ LegendFontSize WRITE SetLegendFontSize)
    Q_PROPERTY(int AxisFontSize READ AxisFontSize WRITE SetAxisFontSize)
    Q_PROPERTY(QColor HeaderFontColor READ HeaderFontColor WRITE SetHeaderFontColor)
    Q_PROPERTY(QColor LegendFontColor READ LegendFontColor WRITE SetLegendFontColor)
    Q_PROPERTY(QColor AxisFontColor READ AxisFontColor WRITE SetAxisFontColor)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool FitToWidget READ FitToWidget WRITE SetFitToWidget)

public:
    // Creates the control with its sample graph drawn on a 25 x 25 picture.
    explicit TDraventoGraph(QWidget* owner = nullptr);
    ~TDraventoGraph() override;

    // Published properties: each reads and writes a field of its own; setting one redraws nothing.
    int ColorScheme() const;
    void SetColorScheme(int value);
    int DefaultGraphType() const;
    void SetDefaultGraphType(int value);
    int DefaultYLegends() const;
    void SetDefaultYLegends(int value);
    bool AutoUpdateGraph() const;
    void SetAutoUpdateGraph(bool value);
    bool MouseEdit() const;
    void SetMouseEdit(bool value);
    bool MouseInfo() const;
    void SetMouseInfo(bool value);
    bool ShowLegend() const;
    void SetShowLegend(bool value);
    int LegendWidth() const;
    void SetLegendWidth(int value);
    int ThickLineWidth() const;
    void SetThickLineWidth(int value);
    int AxisLineWidth() const;
    void SetAxisLineWidth(int value);
    int HeaderFontSize() const;
    void SetHeaderFontSize(int value);
    int LegendFontSize() const;
    void SetLegendFontSize(int value);
    int AxisFontSize() const;
    void SetAxisFontSize(int value);
    QColor HeaderFontColor() const;
    void SetHeaderFontColor(const QColor& value);
    QColor LegendFontColor() const;
    void SetLegendFontColor(const QColor& value);
    QColor AxisFontColor() const;
    void SetAxisFontColor(const QColor& value);

    // Image settings: the picture scaled to the control when their sizes differ; pixels of the
    // colour of the picture's bottom-left pixel left unpainted.
    bool Stretch() const;
    void SetStretch(bool value);
    bool Transparent() const;
    void SetTransparent(bool value);

    // Operations.
    // Empties the graph without rendering.
    void ClearGraph();
    // Stores a value (series and point 1..100, others ignored); renders with AutoUpdateGraph.
    // NaN is no value and is ignored; an infinity is stored as the largest finite value.
    void SetValue(int series, int point, double value);
    // Stores the header (first 70 characters); renders with AutoUpdateGraph.
    void SetHeader(const QString& text);
    // Derives type, counts, scale and labels from the values, then renders.
    void AutoScale();

    // Checked writes to the record; none renders. A text or index outside the stated range is
    // ignored; a count or scale outside it is stored as the render would use it.
    // X-axis and value-axis headers (first 70 characters).
    void SetXAxisHeader(const QString& text);
    void SetYAxisHeader(const QString& text);
    // Legend of series 1..100, label of point 1..100 (first 70 characters).
    void SetSeriesLegend(int series, const QString& text);
    void SetPointLabel(int point, const QString& text);
    // PointCount and SeriesCount held within 0..100, YLegendCount within 1..30.
    void SetPointCount(int count);
    void SetSeriesCount(int count);
    void SetYLegendCount(int count);
    // The graph type rendered (GraphTypes.h); any other number shows "DefaultGraphType not
    // supported" at the render.
    void SetGraphType(int type);
    // The value between two y-axis steps (0 or a step that is not finite is stored as 1) and
    // the steps below the zero line (held within +-2048).
    void SetScale(double yStep, int yZeroOffset);
    // The plot rectangle in pixels of the picture, and the half-size of the point markers. The
    // render keeps absurd geometry within what a page can show.
    void SetPlotRect(int left, int top, int width, int height);
    void SetMarkerSize(int size);
    // Per point, the sum over all series divided by SeriesCount.
    void ComputeAverages();
    // Fits the picture and the plot area to the control's size, then renders.
    void ResizeGraph();
    // Renders as graph type 7 with the scale that the last render found.
    void DrawPresetLineGraph();
    // Redraws the whole graph on the active canvas.
    void DrawGraph();

    // Mouse editing and value info (GraphMouse.cpp, MouseEditor.cpp).
    // Input box for the header; renders after OK and after cancel.
    void EditHeader();
    // Input box for the x-axis header; renders after OK and after cancel.
    void EditXAxisHeader();
    // Draws the value box of `point` (0: no point) and `series` (0: all series) at (x, y) on
    // the picture; the next mouse release erases it.
    void ShowValueInfo(int x, int y, int point, int series);
    // True while a value box stands on the picture (FInfoShown).
    bool ValueInfoShown() const;

    // Printing, saving and clipboard (GraphPrinting.cpp, GraphSaving.cpp, GraphClipboard.cpp).
    // Prints the graph as one job of one page on `printer`, as the caller configured it.
    // False when the job could not be started, or the chart's output library could not be
    // opened (a warning says why). The screen layout and picture stay as they were.
    bool PrintGraph(QPrinter& printer);
    // Saves the chart to `fileName` in the format its suffix names, in any case: "png" the
    // picture as drawn (Picture()); "svg" and "pdf" the graph rendered anew as vectors, laid out
    // for a page of `size` pixels as a print is (a PDF page of that size at 96 dots per inch).
    // The screen layout and picture stay as they were. False when the suffix names none of these
    // formats, `size` is empty or the file cannot be written, or for SVG when the chart's output
    // library could not be opened (a warning says why).
    bool SaveGraph(const QString& fileName, QSize size = QSize(800, 600));
    // Puts the picture, as the last screen render left it, on the clipboard as an image.
    void CopyGraphToClipboard();

    // Fitting to the control: when true, every resize of the control runs ResizeGraph and then
    // the last rendering operation again (AutoScale, DrawPresetLineGraph or DrawGraph), so the
    // owner needs no resize handling of its own. False by default.
    bool FitToWidget() const;
    void SetFitToWidget(bool value);

    // Access for callers.
    // The data record, for reading; it changes only through the operations of the control.
    const GraphData& Data() const;
    // Value of series s at point p; 0 outside 1..100.
    double Value(int series, int point) const;
    // The picture the control shows, in the control's logical pixels, with everything drawn so
    // far. A copy (shared until either side changes): keep the returned image, not a reference
    // to it, and ask again after the next render.
    QImage Picture() const;
    // The picture as the screen shows it: Picture() drawn at the window's device pixel ratio,
    // or Picture() itself at ratio 1. A copy, as Picture().
    QImage ShownPicture() const;
    // True while negative data is present (FHasNegative).
    bool HasNegative() const;
    // True while a render goes to the printer (FPrinting).
    bool Printing() const;
    // The scale the last render found (FSavedYZeroOffset, FSavedYStep, FSavedYLegendCount).
    SavedScale LastRenderScale() const;

    // The dialogs the control opens; null restores the control's own Qt dialogs. Not owned.
    void SetDialogs(GraphDialogs* dialogs);
    GraphDialogs& Dialogs() const;
    // Name of the colour-scheme file: a bare name lies in the program's folder, a full path is
    // used as it is. The exact name is found first, else the name in any case.
    void SetSchemeFileName(const QString& name);
    QString SchemeFileName() const;
    // The path the scheme file is read from.
    QString SchemeFilePath() const;

signals:
    // The control's own mouse events, fired first by a press and right after the cursor is
    // restored by a release.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    // With FitToWidget, fits the graph to the new size.
    void resizeEvent(QResizeEvent* event) override;
    // Press and release of any button in control pixels: header editing, value box, legend
    // drag; the control's mouse editor does the same for the control's own mouse events.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    // Every field of the control, and the functions that only the library calls, lie in the
    // private-data class, so that a 2.x release can add state without changing this class.
    friend class TDraventoGraphPrivate;
    std::unique_ptr<TDraventoGraphPrivate> d_;
};

} // namespace Dravento
