#pragma once
// Acts on a modal dialog from inside its own event loop: the action is posted before the
// dialog opens and runs once the dialog is the application's active modal widget.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the active modal widget as soon as there is one, checking at each turn of the
// event loop, at most `turns` times (then gives up without calling it).
inline void WhenModalShown(std::function<void(QWidget*)> act, int turns = 200)
{
    QTimer::singleShot(0, qApp, [act = std::move(act), turns]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else if (turns > 1)
            WhenModalShown(std::move(act), turns - 1);
    });
}
