/*
 * An event filter on a date field turns Alt+Down, or F4 without modifiers, into a left press at
 * the centre of the field's drop-down arrow, where QDateEdit opens its calendar. Install parents
 * the filter to the field, so the two live and die together.
 */
#include "CalendarKeys.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

void CalendarKeys::Install(QDateEdit* field)
{
    field->installEventFilter(new CalendarKeys(field));
}

CalendarKeys::CalendarKeys(QDateEdit* field) : QObject(field), field_(field) {}

bool CalendarKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_ || event->type() != QEvent::KeyPress || !field_->calendarPopup())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so that Down on the numeric keypad counts too.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool opens = (key->key() == Qt::Key_Down && modifiers == Qt::AltModifier)
                       || (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier);
    if (!opens)
        return false;
    // The key is eaten even when read-only, so QDateEdit never takes Alt+Down as Down and changes
    // the day.
    if (!field_->isReadOnly())
        OpenCalendar();
    return true;
}

void CalendarKeys::OpenCalendar() const
{
    // The arrow as QDateEdit finds it under the mouse: the drop-down arrow of an editable combo box.
    QStyleOptionComboBox option;
    option.initFrom(field_);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        field_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field_).center();
    const QPointF global = field_->mapToGlobal(arrow);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent, not posted: the field handles the press before the filter returns.
    QCoreApplication::sendEvent(field_, &press);
}
