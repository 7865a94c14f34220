#pragma once
// The keyboard's way to a date field's calendar: Alt+Down and F4 open it, as they open the
// list of a drop-down field. QDateEdit opens its calendar on a click on its arrow only, and
// takes Alt+Down for Down, which changes the day.

#include <QObject>

class QDateEdit;

class CalendarKeys : public QObject {
public:
    // Watches `field`, whose calendar popup is turned on, for the rest of its life.
    static void Install(QDateEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CalendarKeys(QDateEdit* field);
    // Presses the field's arrow, where QDateEdit opens its calendar.
    void OpenCalendar() const;

    QDateEdit* field_;
};
