/*
 * Builds the weigh-in history's group box: three headings over kHistoryRows rows of three
 * read-only cells, placed at fixed coordinates. The cells are kept in rows_ from slot 0, while the
 * public row numbers start at 1. Cells turns a row number into its slot, and every read and write
 * goes through it. ShiftIn, SetNewest and Reset change the cells only through setText.
 */
#include "WeighInHistory.h"

#include "ReadOnlyCell.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Places a label at a fixed point and sizes it to its text; the parent owns the label.
QLabel* AddHeading(QWidget* parent, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

WeighInHistory::WeighInHistory(QWidget* parent) : QGroupBox(QStringLiteral("Résumé des pesées : "), parent)
{
    AddHeading(this, QStringLiteral("Date"), {37, 24});
    AddHeading(this, QStringLiteral("Pesée"), {89, 24});
    AddHeading(this, QStringLiteral("Résultat"), {125, 24});
    for (int row = 1; row <= kHistoryRows; ++row) {
        // Row 1 sits at y 48 and each further row 24 pixels lower, so row 3 is at 96. With
        // 21-pixel cells, that leaves 3 pixels between rows.
        const int y = 48 + 24 * (row - 1);
        const QString number = QString::number(row);
        // The row prefix is followed by the column word when the cell is made, so row 2's weight
        // cell gets « Pesée 2, poids ».
        const QString spoken = QStringLiteral("Pesée %1, ").arg(number);
        RowCells& cells = rows_[static_cast<std::size_t>(row - 1)];
        cells.date = MakeReadOnlyCell(this, QStringLiteral("aledDate") + number, {16, y, 65, 21}, Qt::AlignHCenter,
                                      kInitialDateText, spoken + QStringLiteral("date"));
        cells.weight = MakeReadOnlyCell(this, QStringLiteral("aledPesee") + number, {88, y, 33, 21}, Qt::AlignRight,
                                        kInitialNumberText, spoken + QStringLiteral("poids"));
        cells.result = MakeReadOnlyCell(this, QStringLiteral("aledRR") + number, {128, y, 33, 21}, Qt::AlignRight,
                                        kInitialNumberText, spoken + QStringLiteral("résultat"));
    }
}

const WeighInHistory::RowCells& WeighInHistory::Cells(int row) const
{
    // Valid rows run from 1 to kHistoryRows. The assert checks this only in debug builds, and slot
    // row - 1 is the array index.
    Q_ASSERT(row >= 1 && row <= kHistoryRows);
    return rows_[static_cast<std::size_t>(row - 1)];
}

void WeighInHistory::Write(int row, const Row& texts)
{
    const RowCells& cells = Cells(row);
    cells.date->setText(texts.date);
    cells.weight->setText(texts.weight);
    cells.result->setText(texts.result);
}

WeighInHistory::Row WeighInHistory::RowAt(int row) const
{
    const RowCells& cells = Cells(row);
    return {cells.date->text(), cells.weight->text(), cells.result->text()};
}

void WeighInHistory::ShiftIn(const Row& newest)
{
    // The copies run from the top down, so each row is read before it is overwritten. Row 1 takes
    // row 2's texts, then row 2 takes row 3's, and so on. Row 1's old texts are lost, and the last
    // row is free for newest.
    for (int row = 1; row < kNewest; ++row)
        Write(row, RowAt(row + 1));
    Write(kNewest, newest);
}

void WeighInHistory::SetNewest(const Row& newest)
{
    Write(kNewest, newest);
}

void WeighInHistory::Reset()
{
    for (int row = 1; row <= kHistoryRows; ++row)
        Write(row, {kInitialDateText, kInitialNumberText, kInitialNumberText});
}
