#pragma once
// The window « Tout l'historique »: every weigh-in of the patient that the journal holds, as a
// table with the trend, as a curve, and summed up in a few sentences; what of the journal could
// not be read is said above them. It only reads the journal. Not modal; Escape and Ctrl+W
// close it.

#include "HistorySummary.h"

#include <QWidget>

#include <optional>

class Dialogs;
class HistoryCurve;
class HistoryTableModel;
class QLabel;
class QTableView;

class WholeHistoryWindow : public QWidget {
    Q_OBJECT

public:
    // The window over the journal at `journalPath`; nothing is read before Reload.
    WholeHistoryWindow(const QString& journalPath, Dialogs& dialogs, QWidget* parent = nullptr);
    ~WholeHistoryWindow() override;

    // Reads the journal again for `name`, with the healthy range of the current status (none
    // before the initial status), and brings table, curve and summary up to date.
    void Reload(const QString& name, const std::optional<HealthyRange>& range);

    HistoryTableModel& Model() const { return *model_; }
    HistoryCurve& Curve() const { return *curve_; }
    QTableView& Table() const { return *table_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The newest row in view, and the current one.
    void ShowNewestRow();

    QString journalPath_;
    HistoryTableModel* model_;
    QTableView* table_;
    HistoryCurve* curve_;
    QLabel* problems_;
    QLabel* summary_;
};

// The healthy range from the texts of the healthy minimum and maximum fields; none when either
// is no number, or both are 0 (no initial status yet).
std::optional<HealthyRange> HealthyRangeOf(const QString& minimumText, const QString& maximumText);
