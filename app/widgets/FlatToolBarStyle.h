#pragma once
// A tool bar laid out as the original's: no frame drawn, no margin around its buttons, no
// space between them. Everything else is the application's style.
//
// A style of its own rather than a style sheet: a style sheet hands the tool bar and all its
// buttons to Qt's style-sheet style, which costs start-up time in their polishing and painting.

#include <QProxyStyle>

class QToolBar;

class FlatToolBarStyle : public QProxyStyle {
public:
    // Gives `toolBar` this style, owned by the tool bar.
    static void Install(QToolBar* toolBar);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
