#pragma once
// Shared pieces of the chart component's tests: the default colours, scripted dialogs, a
// control drawing on a recording canvas, a scheme file in a temporary folder, the curve as the
// main window feeds it, and lookups of drawn texts and pixels.

#include "DraventoGraph.h"
#include "ActiveCanvasOverride.h"
#include "DrawingSession.h"
#include "GraphDialogs.h"
#include "GraphPrimitives.h"
#include "GraphPrinting.h"
#include "GraphTestHooks.h"
#include "GraphValues.h"
#include "QtCanvas.h"
#include "RecordingCanvas.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <deque>
#include <optional>
#include <ostream>
#include <vector>

namespace Dravento {

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kLime(0, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);

// The default colours of series 1, 2 and 3.
inline const QColor kSeriesColors[] = {kLime, kBlue, kRed};

// Failed colour comparisons print #aarrggbb rather than the object's bytes.
inline void PrintTo(const QColor& color, std::ostream* os)
{
    *os << color.name(QColor::HexArgb).toStdString();
}

// Dialogs that answer input boxes from a queue (a text means OK with it, nullopt or an empty
// queue cancel) and record every box and message shown.
class ScriptedGraphDialogs : public GraphDialogs {
public:
    struct Query {
        QString caption;
        QString prompt;
        QString initial;
    };

    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        queries.push_back({caption, prompt, value});
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (!answer)
            return false;
        value = *answer;
        return true;
    }
    void ShowMessage(const QString& text) override { messages << text; }

    std::deque<std::optional<QString>> answers;
    std::vector<Query> queries;
    QStringList messages;
};

// A control whose renders go to a recording canvas (6 pixels per character and 12 high unless
// given), with scripted dialogs.
struct RecordedGraph {
    explicit RecordedGraph(int charWidth = 6, int textHeight = 12) : canvas(charWidth, textHeight)
    {
        graph.SetDialogs(&dialogs);
        SetPictureCanvas(graph, &canvas);
    }

    ScriptedGraphDialogs dialogs;
    RecordingCanvas canvas;
    TDraventoGraph graph;
};

// A scheme file with the given Windows-1252 bytes in a fresh temporary folder.
class TempSchemeFile {
public:
    explicit TempSchemeFile(const QByteArray& bytes) : path_(dir_.filePath(QStringLiteral("RAVUZOZ.INI")))
    {
        Write(bytes);
    }
    void Write(const QByteArray& bytes) const
    {
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// The control's default fonts (Arial 16, 7 and 9 points in navy) and line widths (3).
inline GraphStyle DefaultGraphStyle()
{
    GraphStyle style;
    style.header = {QStringLiteral("Arial"), 16, kNavy};
    style.legend = {QStringLiteral("Arial"), 7, kNavy};
    style.axis = {QStringLiteral("Arial"), 9, kNavy};
    style.thickLineWidth = 3;
    style.axisLineWidth = 3;
    return style;
}

// The three series of a curve on points 1 to 9: the lower line, the weights, the upper line.
struct CurveSeries {
    double lower;
    std::array<double, 9> weights;
    double upper;
};

// Sizes `graph` to `size` with 10 y steps and draws `series` as the main window's curve feed
// does: values, header "Jean Dupont", the legend hidden unless `showLegend` (after the resize,
// so the plot keeps the legend's room), a scale and a redraw as lines.
inline void FeedCurve(TDraventoGraph& graph, QSize size, const CurveSeries& series, bool showLegend)
{
    graph.SetDefaultYLegends(10);
    graph.resize(size);
    graph.ResizeGraph();
    graph.ClearGraph();
    for (int p = 1; p <= 9; ++p) {
        graph.SetValue(1, p, series.lower);
        graph.SetValue(2, p, series.weights[static_cast<std::size_t>(p - 1)]);
        graph.SetValue(3, p, series.upper);
    }
    graph.SetHeader(QStringLiteral("Jean Dupont"));
    if (!showLegend)
        graph.SetShowLegend(false);
    graph.AutoScale();
    graph.DrawPresetLineGraph();
}

// Sets `graph` up like the main window's instance (329 x 241, axis line width 2, header font
// 10, axis font 6, no legend) and draws the weight curve between 64 and 79.
inline void DrawWeightCurve(TDraventoGraph& graph)
{
    graph.SetAxisLineWidth(2);
    graph.SetHeaderFontSize(10);
    graph.SetAxisFontSize(6);
    FeedCurve(graph, QSize(329, 241), {64.0, {75.5, 74.8, 74.0, 73.1, 72.9, 72.0, 71.4, 70.8, 70.1}, 79.0}, false);
}

// The TextOut calls of `canvas` that drew `text`.
inline std::vector<CanvasCall> TextCalls(const RecordingCanvas& canvas, const QString& text)
{
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("TextOut")))
        if (call.text == text)
            found.push_back(call);
    return found;
}

// The texts drawn on `canvas`, in order.
inline QStringList DrawnTexts(const RecordingCanvas& canvas)
{
    QStringList texts;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("TextOut")))
        texts << call.text;
    return texts;
}

// A white picture of w x h pixels to draw on.
inline QImage WhiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A white picture of `size` with one pie (box corners, start and end points) drawn by the Qt
// canvas in `pen` over `brush`.
inline QImage PieOnWhite(QSize size, const QColor& pen, const QColor& brush, const std::array<int, 8>& pie)
{
    QImage image = WhiteImage(size.width(), size.height());
    {
        QtCanvas canvas(&image);
        canvas.SetPenColor(pen);
        canvas.SetBrushColor(brush);
        canvas.Pie(pie[0], pie[1], pie[2], pie[3], pie[4], pie[5], pie[6], pie[7]);
    }
    return image;
}

// Colour of a pixel of the picture.
inline QColor PixelAt(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace Dravento
