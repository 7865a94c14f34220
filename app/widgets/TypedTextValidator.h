#pragma once
// What the user may type into a stored field: one line of characters that the settings
// file's code page can hold. A line break that arrives with pasted or dropped text is
// taken out and the rest kept, since each stored value is one line of the file. A typed
// character the code page cannot hold is refused, as QLineEdit refuses what its validator
// finds invalid, with the beep of a refused key.
//
// The field's typing limit is kept here too, but applied where the characters are typed
// (the number fields' key filter): a validator also judges the program's own writes, and
// a loaded text longer than the limit would then count as invalid input, which turns
// Qt's checking of further keystrokes off. The program's texts are kept whole; the limit
// only stops what the user adds.

#include "RefusedKeyBeep.h"
#include "Windows1252.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

class TypedTextValidator : public QValidator {
public:
    // maxLength 0: no length limit.
    TypedTextValidator(QLineEdit* edit, int maxLength) : QValidator(edit), maxLength_(maxLength)
    {
        edit->installEventFilter(this);
    }

    State validate(QString& input, int& cursor) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input[i] != QLatin1Char('\r') && input[i] != QLatin1Char('\n'))
                continue;
            input.remove(i, 1);
            if (i < cursor)
                --cursor;
        }
        return Dravento::IsWindows1252(input) ? Acceptable : Invalid;
    }

    // How many characters the user may still type over the field's selection: the room
    // left below its typing limit (none when the text already exceeds it), or all of
    // `wanted` for a field without a limit.
    static qsizetype RoomFor(const QLineEdit& edit, qsizetype wanted)
    {
        const auto* validator = dynamic_cast<const TypedTextValidator*>(edit.validator());
        if (!validator || validator->maxLength_ == 0)
            return wanted;
        const qsizetype kept = edit.text().size() - edit.selectedText().size();
        return std::clamp<qsizetype>(validator->maxLength_ - kept, 0, wanted);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QString typed;
        if (event->type() == QEvent::KeyPress)
            typed = static_cast<const QKeyEvent*>(event)->text();
        else if (event->type() == QEvent::InputMethod)
            typed = static_cast<const QInputMethodEvent*>(event)->commitString();
        const auto* edit = qobject_cast<const QLineEdit*>(watched);
        // Control characters type nothing; only printable ones are judged here.
        if (edit && !edit->isReadOnly() && !typed.isEmpty() && typed[0].isPrint() && !Dravento::IsWindows1252(typed))
            BeepRefusedKey();
        return false;
    }

private:
    int maxLength_;
};
