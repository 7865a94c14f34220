#pragma once
// A canvas that records every call, with fixed text metrics, for geometry tests.

#include "Canvas.h"

#include <QList>

#include <vector>

namespace Dravento {

// One recorded call: its name, its whole-number arguments, its text and the state in force.
struct CanvasCall {
    QString op;             // "SetFont", "MoveTo", "LineTo", "TextOut", "Rectangle", "Pie", "Polygon", ...
    std::vector<int> args;  // coordinates (polygon: x1, y1, x2, y2, ...), pen width for SetPenWidth
    QString text;           // TextOut's text, SetFont's font name
    CanvasState state;      // the state after the call
};

// Records calls; text is charWidth pixels per character wide and textHeight pixels high.
class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(int charWidth = 6, int textHeight = 12);

    // Changes the fixed text metrics.
    void SetTextMetrics(int charWidth, int textHeight);
    // Every recorded call, in order.
    const std::vector<CanvasCall>& Calls() const { return calls_; }
    // The recorded calls named `op`.
    std::vector<CanvasCall> CallsOf(const QString& op) const;
    // Forgets the recorded calls (the state stays).
    void ClearCalls() { calls_.clear(); }

    void SetFont(const QString& name, int pointSize, const QColor& color) override;
    void SetFontColor(const QColor& color) override;
    void SetBrushColor(const QColor& color) override;
    void SetPenColor(const QColor& color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Polygon(std::span<const QPoint> points) override;

private:
    void Record(const QString& op, std::vector<int> args = {}, const QString& text = {});

    int charWidth_;
    int textHeight_;
    std::vector<CanvasCall> calls_;
};

} // namespace Dravento
