#pragma once
// Read-only single-line cells: the history cells. They can be clicked and their text
// selected but not edited; their text shows from its start (TextFromStart).

#include <QRect>
#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

// `spokenCaption` names the cell for screen readers, before its text: with "Pesée 3, date"
// a cell holding "12/03/2026" is announced "Pesée 3, date : 12/03/2026", kept up to date
// as the text changes.
QLineEdit* MakeReadOnlyCell(QWidget* parent, const QString& name, const QRect& geometry,
                            Qt::Alignment alignment, const QString& text, const QString& spokenCaption);
