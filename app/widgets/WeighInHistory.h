#pragma once
// The weigh-in history: the group box of the second tab with its nine rows of three read-only
// cells (date, weight, result), row 1 the oldest and row kHistoryRows the newest. The cells
// are named aledDate1.., aledPesee1.., aledRR1.. and say their row and column to screen
// readers. A weigh-in enters at the bottom and pushes the oldest row out at the top.

#include "HistoryShape.h"

#include <QGroupBox>
#include <QString>

#include <array>

class QLineEdit;

class WeighInHistory : public QGroupBox {
public:
    // The texts of one row.
    struct Row {
        QString date;
        QString weight;
        QString result;
        bool operator==(const Row&) const = default;
    };

    // The newest row's number.
    static constexpr int kNewest = kHistoryRows;

    explicit WeighInHistory(QWidget* parent = nullptr);

    // Every row moves up one (row 1's texts are lost) and `newest` takes the last row.
    void ShiftIn(const Row& newest);
    // The last row takes `newest`; the others stay.
    void SetNewest(const Row& newest);
    // Every row back to its texts before the first weigh-in.
    void Reset();
    // The texts of row `row`, 1 to kHistoryRows.
    Row RowAt(int row) const;

    // The cells of row `row`, 1 to kHistoryRows, for the patient file's binding.
    QLineEdit* DateCell(int row) const { return Cells(row).date; }
    QLineEdit* WeightCell(int row) const { return Cells(row).weight; }
    QLineEdit* ResultCell(int row) const { return Cells(row).result; }

private:
    struct RowCells {
        QLineEdit* date = nullptr;
        QLineEdit* weight = nullptr;
        QLineEdit* result = nullptr;
    };
    const RowCells& Cells(int row) const;
    void Write(int row, const Row& texts);

    std::array<RowCells, kHistoryRows> rows_{};
};
