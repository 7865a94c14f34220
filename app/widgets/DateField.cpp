#include "DateField.h"

#include "RefusedKeyBeep.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

DateField::DateField(QWidget* parent) : QDateEdit(parent)
{
    // Shown as it is typed, whatever the system's date format.
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The texts of an entry are no dates for QDateEdit: it must not read them while typing.
    setKeyboardTracking(false);
}

int DateField::StartingPart() const
{
    const QLineEdit* edit = lineEdit();
    if (edit->hasSelectedText() && edit->selectedText() == edit->text())
        return 0;
    switch (currentSection()) {
    case MonthSection:
        return 1;
    case YearSection:
        return 2;
    default:
        return 0;
    }
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool typed = text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('/'))
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (typed) {
        if (!entry_) {
            entry_.emplace(StartingPart(), date());
            // QDateEdit's validator would rewrite the entry's texts ("9/3/20" as "09/03/20").
            validator_ = lineEdit()->validator();
            lineEdit()->setValidator(nullptr);
            // A press anywhere else (a tool button takes no focus) ends the entry first.
            qApp->installEventFilter(this);
        }
        if (entry_->Type(text[0]))
            Show();
        else
            BeepRefusedKey();
        if (entry_->Complete())
            FinishTyping();
        return;
    }
    if (entry_ && event->key() == Qt::Key_Backspace) {
        if (entry_->Backspace())
            Show();
        else
            BeepRefusedKey();
        return;
    }
    if (entry_ && event->key() == Qt::Key_Escape) {
        entry_.reset();
        StopWatchingPresses();
        setDate(date());
        lineEdit()->setText(textFromDateTime(dateTime()));
        return;
    }
    FinishTyping();
    QDateEdit::keyPressEvent(event);
}

void DateField::Show()
{
    lineEdit()->setText(entry_->Text());
    lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
}

void DateField::FinishTyping()
{
    if (!entry_)
        return;
    const QDate typed = entry_->Date();
    entry_.reset();
    StopWatchingPresses();
    const bool possible = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    if (!possible)
        BeepRefusedKey();
    // The field's text is written again even when the date stays, to replace the entry.
    setDate(possible ? typed : date());
    lineEdit()->setText(textFromDateTime(dateTime()));
}

void DateField::StopWatchingPresses()
{
    qApp->removeEventFilter(this);
    lineEdit()->setValidator(validator_);
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    FinishTyping();
    QDateEdit::focusOutEvent(event);
}

bool DateField::eventFilter(QObject* watched, QEvent* event)
{
    if (entry_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        FinishTyping();
    return QDateEdit::eventFilter(watched, event);
}
