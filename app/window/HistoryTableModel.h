#pragma once
// The table of the whole history: one row per weigh-in of the patient in date order, with the
// columns « Date », « Poids (kg) », « Différence (kg) », « % » and « Tendance (kg) ». It holds
// the numbers and the trend; the texts are written when a cell is shown. A screen reader reads
// each cell with its column.

#include "HistoryRow.h"

#include <QAbstractTableModel>

#include <vector>

class HistoryTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { DateColumn, WeightColumn, DifferenceColumn, PercentageColumn, TrendColumn, ColumnCount };

    explicit HistoryTableModel(QObject* parent = nullptr);

    // The weigh-ins, in date order; their trend is computed here.
    void SetRows(std::vector<HistoryRow> rows);
    const std::vector<HistoryRow>& Rows() const { return rows_; }
    const std::vector<long double>& Trend() const { return trend_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString CellText(int row, int column) const;

    std::vector<HistoryRow> rows_;
    std::vector<long double> trend_;
};
