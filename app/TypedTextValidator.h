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
    TypedTextValidator(QLineEdit* edit, int maxLength) : QValidator(edit), edit_(edit), maxLength_(maxLength) {}

    State validate(QString& input, int&) const override
    {
        if (!IsWindows1252(input))
            return Invalid;
        // Longer than the limit and longer than before: a keystroke past the limit.
        if (maxLength_ > 0 && input.size() > maxLength_ && input.size() > edit_->text().size())
            return Invalid;
        return Acceptable;
    }

private:
    QLineEdit* edit_;
    int maxLength_;
};
