#pragma once
// Typing into a field that the keyboard or the program has just focused replaces its
// text, as on the desktops the program comes from: the field selects its whole text
// when the focus arrives by Tab, Shift+Tab, an access key, the program, or the window's
// first activation. A mouse click places the caret instead, and a field that gets the
// focus back (after a dialog, a menu or another window) keeps its caret and selection.

#include <QObject>

class QLineEdit;

class SelectOnFocus : public QObject {
public:
    // Watches `field` for the rest of its life.
    static void Install(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SelectOnFocus(QLineEdit* field);

    QLineEdit* field_;
    // The focus left for a dialog, a menu or another window and will come back.
    bool focusWillReturn_ = false;
};
