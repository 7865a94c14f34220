/*
 * A filter owned by its field remembers whether the last focus loss was a passing one (window
 * change, popup, menu bar). On focus gain it selects all the text, unless the gain came from a
 * mouse click or is a passing return after such a loss.
 */
#include "SelectOnFocus.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace {

// Reasons of a focus that leaves the window's controls for a while and returns to the same field.
bool IsPassingAway(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
           || reason == Qt::MenuBarFocusReason;
}

} // namespace

void SelectOnFocus::Install(QLineEdit* field)
{
    field->installEventFilter(new SelectOnFocus(field));
}

SelectOnFocus::SelectOnFocus(QLineEdit* field) : QObject(field), field_(field) {}

bool SelectOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_)
        return false;
    if (event->type() == QEvent::FocusOut) {
        focusWillReturn_ = IsPassingAway(static_cast<QFocusEvent*>(event)->reason());
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Both ends must be passing: leaving by Tab and coming back on window activation still
        // selects.
        const bool returning = focusWillReturn_ && IsPassingAway(reason);
        focusWillReturn_ = false;
        if (reason != Qt::MouseFocusReason && !returning)
            field_->selectAll();
    }
    // Never consumes the event, so the line edit's own focus handling still runs.
    return false;
}
