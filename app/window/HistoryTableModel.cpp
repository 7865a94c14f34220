/*
 * Serves the history rows to item views. SetRows replaces the rows and recomputes their trend
 * inside a model reset, so attached views drop their old rows together. data turns the stored
 * numbers into text only when a cell is asked for, both for display and, with its column title,
 * for screen readers.
 */
#include "HistoryTableModel.h"

#include "DecimalRounding.h"
#include "WeightTrend.h"

namespace {

// Any column past PercentageColumn gets the trend title. data and headerData check the range
// first, so only TrendColumn reaches it.
QString ColumnTitle(int column)
{
    switch (column) {
    case HistoryTableModel::DateColumn:
        return QStringLiteral("Date");
    case HistoryTableModel::WeightColumn:
        return QStringLiteral("Poids (kg)");
    case HistoryTableModel::DifferenceColumn:
        return QStringLiteral("Différence (kg)");
    case HistoryTableModel::PercentageColumn:
        return QStringLiteral("%");
    default:
        return QStringLiteral("Tendance (kg)");
    }
}

} // namespace

HistoryTableModel::HistoryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void HistoryTableModel::SetRows(std::vector<HistoryRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    // The trend is computed once per SetRows, before endResetModel, so views never see rows paired
    // with an old trend.
    trend_ = TrendOf(rows_);
    endResetModel();
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString HistoryTableModel::CellText(int row, int column) const
{
    const HistoryRow& weighIn = rows_[std::size_t(row)];
    // Decimals by column: the weight to 3 places, the difference and percentage to 2, the trend to
    // 1.
    switch (column) {
    case DateColumn:
        return weighIn.date.toString(QStringLiteral("dd/MM/yyyy"));
    case WeightColumn:
        return RoundedDecimalText(weighIn.weight, 3);
    case DifferenceColumn:
        return RoundedDecimalText(weighIn.difference, 2);
    case PercentageColumn:
        return RoundedDecimalText(weighIn.percentage, 2);
    default:
        return RoundedDecimalText(trend_[std::size_t(row)], 1);
    }
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const
{
    // Rows and columns are checked here, so CellText can index rows_ and trend_ directly; isValid
    // already rules out negative indices.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), index.column());
    case Qt::AccessibleTextRole:
        // The spoken text is the column title, « : » and then the cell's text, so a date cell
        // reads « Date : » followed by its date.
        return ColumnTitle(index.column()) + QStringLiteral(" : ") + CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(index.column() == DateColumn ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < ColumnCount ? QVariant(ColumnTitle(section)) : QVariant();
    // Vertical headers number the rows from 1.
    return section + 1;
}
