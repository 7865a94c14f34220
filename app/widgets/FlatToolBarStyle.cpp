/*
 * A proxy style for tool bars: zero frame width, item margin and item spacing, and no panel
 * painted; every other metric and control goes to the proxied style.
 */
#include "FlatToolBarStyle.h"

#include <QToolBar>

void FlatToolBarStyle::Install(QToolBar* toolBar)
{
    auto* style = new FlatToolBarStyle;
    // Parented to the tool bar, the style is deleted with it; each Install makes a new one.
    style->setParent(toolBar);
    toolBar->setStyle(style);
}

int FlatToolBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ToolBarFrameWidth:
    case PM_ToolBarItemMargin:
    case PM_ToolBarItemSpacing:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void FlatToolBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // The tool bar's own panel: nothing, the window shows through.
    if (element == CE_ToolBar)
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}
