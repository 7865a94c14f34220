#pragma once
// Read-only single-line cells: the history cells and the computed result fields.
// They can be clicked and their text selected but not edited.

#include <QLineEdit>

inline QLineEdit* MakeReadOnlyCell(QWidget* parent, const QString& name, const QRect& geometry,
                                   Qt::Alignment alignment, const QString& text)
{
    auto* cell = new QLineEdit(text, parent);
    cell->setObjectName(name);
    cell->setGeometry(geometry);
    cell->setReadOnly(true);
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setFocusPolicy(Qt::ClickFocus);
    return cell;
}
