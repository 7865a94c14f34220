// The tool bar's flat style: its buttons and separators edge to edge from its left edge, and no
// panel of its own over the window behind.
#include "FlatToolBarStyle.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(FlatToolBarStyle, ButtonsEdgeToEdgeWithoutPanel)
{
    QWidget band;
    band.resize(200, 26);
    band.setAutoFillBackground(true);
    QPalette palette = band.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    band.setPalette(palette);
    auto* toolBar = new QToolBar(&band);
    toolBar->setMovable(false);
    FlatToolBarStyle::Install(toolBar);
    const int widths[] = {23, 8, 23, 23};  // a button, a separator, two buttons
    for (const int width : widths) {
        QWidget* item = width == 8 ? toolBar->widgetForAction(toolBar->addSeparator())
                                   : toolBar->widgetForAction(toolBar->addAction(QStringLiteral("x")));
        if (auto* button = qobject_cast<QToolButton*>(item))
            button->setFixedSize(width, 22);
        else
            item->setFixedWidth(width);
    }
    toolBar->setGeometry(11, 2, toolBar->sizeHint().width(), 22);
    band.show();
    EXPECT_EQ(77, toolBar->width());

    int x = 0;
    for (QAction* action : toolBar->actions()) {
        const QWidget* item = toolBar->widgetForAction(action);
        EXPECT_EQ(x, item->x());
        EXPECT_EQ(0, item->y());
        x += item->width();
    }
    // Between the last button's right edge and the bar's, and below the buttons: the window.
    const QImage shown = band.grab().toImage();
    EXPECT_EQ(QColor(10, 200, 30).rgb(), shown.pixel(11 + 76, 2 + 21));
}
