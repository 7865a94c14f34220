#include "ReadOnlyCell.h"

#include "TextFromStart.h"

#include <QLineEdit>

QLineEdit* MakeReadOnlyCell(QWidget* parent, const QString& name, const QRect& geometry,
                            Qt::Alignment alignment, const QString& text, const QString& spokenCaption)
{
    // Given its text once it has its parent's font: made with its text, it would lay the text
    // out first in the application's font and load that font for nothing.
    auto* cell = new QLineEdit(parent);
    cell->setText(text);
    cell->setObjectName(name);
    cell->setGeometry(geometry);
    cell->setReadOnly(true);
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setFocusPolicy(Qt::ClickFocus);
    TextFromStart::Install(cell);
    // Without a name of its own, a cell would be announced by its group box's title only.
    const auto nameCell = [cell, spokenCaption] {
        cell->setAccessibleName(spokenCaption + QStringLiteral(" : ") + cell->text());
    };
    QObject::connect(cell, &QLineEdit::textChanged, cell, nameCell);
    nameCell();
    return cell;
}
