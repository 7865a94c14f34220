#pragma once
// A straight one-pixel line across a small widget, for etched separators: two of them,
// one dark and one white one pixel lower, read as a groove in the dialog.

#include <QColor>
#include <QWidget>

// A horizontal line from the left edge to the right edge at the widget's middle row.
// It takes no focus and lets mouse clicks through.
class TLine : public QWidget {
    Q_OBJECT

public:
    explicit TLine(QColor color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};
