#pragma once
// Shared pieces of the chart component's tests: scripted dialogs, a scheme file in a
// temporary folder, and the weight curve as the main window draws it.

#include "DraventoGraph.h"
#include "GraphDialogs.h"
#include "RecordingCanvas.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <array>

// Dialogs that answer from a script and remember what they showed.
class ScriptedGraphDialogs : public GraphDialogs {
public:
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        queries << caption + QLatin1Char('|') + prompt;
        if (!confirm)
            return false;
        value = answer;
        return true;
    }
    void ShowMessage(const QString& text) override { messages << text; }

    QStringList messages;
    QStringList queries;
    bool confirm = true;
    QString answer;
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

// The weights of the curve; series 1 is the healthy minimum (64), series 3 the maximum (79).
inline constexpr std::array<double, 9> kWeights{75.5, 74.8, 74.0, 73.1, 72.9, 72.0, 71.4, 70.8, 70.1};

// Sets `graph` up like the main window's instance (329 x 241, 10 y steps, axis line width 2,
// header font 10, axis font 6) and draws the weight curve as its curve feed does.
inline void DrawWeightCurve(TDraventoGraph& graph)
{
    graph.SetDefaultYLegends(10);
    graph.SetAxisLineWidth(2);
    graph.SetHeaderFontSize(10);
    graph.SetAxisFontSize(6);
    graph.resize(329, 241);
    graph.ResizeGraph();
    graph.ClearGraph();
    for (int p = 1; p <= 9; ++p) {
        graph.SetValue(1, p, 64.0);
        graph.SetValue(2, p, kWeights[static_cast<std::size_t>(p - 1)]);
        graph.SetValue(3, p, 79.0);
    }
    graph.SetHeader(QStringLiteral("Jean Dupont"));
    graph.SetShowLegend(false);
    graph.AutoScale();
    graph.DrawPresetLineGraph();
}

// The calls of `op` whose text is `text`.
inline std::vector<CanvasCall> TextCalls(const RecordingCanvas& canvas, const QString& text)
{
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("TextOut")))
        if (call.text == text)
            found.push_back(call);
    return found;
}
