#pragma once
// What the user may type into a stored field: one line of characters that the settings
// file's code page can hold. A line break that arrives with pasted or dropped text is
// taken out and the rest kept, since each stored value is one line of the file.
//
// The field's typing limit is kept here too, but applied where the characters are typed
// (the number fields' key filter): a validator also judges the program's own writes, and
// a loaded text longer than the limit would then count as invalid input, which turns
// Qt's checking of further keystrokes off. The program's texts are kept whole; the limit
// only stops what the user adds.

#include "Windows1252.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

// The text with its carriage returns and line feeds taken out.
inline QString WithoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

class TypedTextValidator : public QValidator {
public:
    // maxLength 0: no length limit.
    TypedTextValidator(QLineEdit* edit, int maxLength) : QValidator(edit), maxLength_(maxLength) {}

    State validate(QString& input, int& cursor) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input[i] != QLatin1Char('\r') && input[i] != QLatin1Char('\n'))
                continue;
            input.remove(i, 1);
            if (i < cursor)
                --cursor;
        }
        return IsWindows1252(input) ? Acceptable : Invalid;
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

private:
    int maxLength_;
};
