#pragma once
// Pieces shared by the tests of the mouse handling, the printing and the clipboard copy.

#include "DraventoGraph.h"
#include "FormatSettings.h"
#include "GraphDialogs.h"
#include "RecordingCanvas.h"

#include <QStringList>

#include <deque>
#include <optional>

// Input boxes answered from a queue (a text means OK with it, nullopt cancel); every box shown
// is recorded with its caption, prompt and initial text.
class QueuedGraphDialogs : public GraphDialogs {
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

// Sets the process-wide decimal separator for the lifetime of the object.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(QChar separator) : old_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~DecimalSeparatorScope() { SetDecimalSeparator(old_); }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    QChar old_;
};

// A graph of type 7 on a 500 x 300 control, series 1 at 60, 2 at 75.5 and 3 at 80 on points 1
// to 9, drawn as the main window's curve feed draws it.
inline void DrawThreeFlatSeries(TDraventoGraph& graph)
{
    graph.SetDefaultYLegends(10);
    graph.resize(500, 300);
    graph.ResizeGraph();
    graph.ClearGraph();
    for (int p = 1; p <= 9; ++p) {
        graph.SetValue(1, p, 60.0);
        graph.SetValue(2, p, 75.5);
        graph.SetValue(3, p, 80.0);
    }
    graph.SetHeader(QStringLiteral("Jean Dupont"));
    graph.AutoScale();
    graph.DrawPresetLineGraph();
}

// The texts drawn on `canvas`, in order.
inline QStringList DrawnTexts(const RecordingCanvas& canvas)
{
    QStringList texts;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("TextOut")))
        texts << call.text;
    return texts;
}

// The TextOut calls of `canvas` that drew `text`.
inline std::vector<CanvasCall> TextCallsOf(const RecordingCanvas& canvas, const QString& text)
{
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("TextOut")))
        if (call.text == text)
            found.push_back(call);
    return found;
}
