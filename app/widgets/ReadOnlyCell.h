#pragma once
// Read-only single-line cells: the history cells and the computed result fields.
// They can be clicked and their text selected but not edited.

#include <QLineEdit>

// A text written by the program shows from its first character, as in the original's cells,
// not scrolled to its end, which is where QLineEdit::setText leaves the cursor.
inline void ShowTextFromItsStart(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { field->setCursorPosition(0); });
}

inline QLineEdit* MakeReadOnlyCell(QWidget* parent, const QString& name, const QRect& geometry,
                                   Qt::Alignment alignment, const QString& text)
{
    auto* cell = new QLineEdit(text, parent);
    cell->setObjectName(name);
    cell->setGeometry(geometry);
    cell->setReadOnly(true);
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setFocusPolicy(Qt::ClickFocus);
    ShowTextFromItsStart(cell);
    return cell;
}
