#pragma once
// What the user may type into a stored field: characters that the settings file's
// code page can hold, and no more than the field's length limit. The program's
// own writes (setText) are not validated, so a computed or loaded text longer
// than the limit is kept whole; the limit only stops typing beyond it.

#include "Windows1252.h"

#include <QLineEdit>
#include <QValidator>

class TypedTextValidator : public QValidator {
public:
    // maxLength 0: no length limit.
    TypedTextValidator(QLineEdit* edit, int maxLength)
        : QValidator(edit), maxLength_(maxLength), acceptedLength_(edit->text().size())
    {
        // The field already holds the candidate text while it is validated, so the length
        // before the keystroke is followed here, after every accepted change or program write.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { acceptedLength_ = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        if (!IsWindows1252(input))
            return Invalid;
        // Longer than the limit and longer than before: a keystroke past the limit.
        if (maxLength_ > 0 && input.size() > maxLength_ && input.size() > acceptedLength_)
            return Invalid;
        return Acceptable;
    }

private:
    int maxLength_;
    qsizetype acceptedLength_;
};
