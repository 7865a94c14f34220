#pragma once
// The weigh-in date field: a QDateEdit with its drop-down calendar, showing jj/mm/aaaa, whose
// typing follows the French way of writing a date (DateTyping.h) in place of QDateEdit's sections, which jump to
// the next part by themselves and then take a typed slash for one more jump. A digit or a slash
// typed over the whole text, or with the day part selected (after Tab), starts a new date;
// typed in the month or the year, it starts there and keeps the parts before. The entry ends at
// its fourth year digit, or when the field loses the focus, Enter is pressed or the mouse is
// pressed anywhere: a possible date becomes the field's date, anything else is refused with a
// beep and the date the field held comes back. Escape gives that date back at once.

#include <QDateEdit>
#include <QPointer>
#include <QValidator>

#include <optional>

#include "DateTyping.h"

class DateField : public QDateEdit {
    Q_OBJECT

public:
    explicit DateField(QWidget* parent = nullptr);

    // Ends an entry under way as the focus leaving would; nothing when none is.
    void FinishTyping();
    // An entry is under way.
    bool Typing() const { return entry_.has_value(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The part (0 day, 1 month, 2 year) where typing starts from the selection or the cursor.
    int StartingPart() const;
    void Show();
    // The end of an entry: QDateEdit's validator back, no more watching of presses.
    void StopWatchingPresses();

    std::optional<DateTyping> entry_;
    QPointer<const QValidator> validator_;
};
