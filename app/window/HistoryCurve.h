#pragma once
// The curve of the whole history, drawn by TDraventoGraph as a line graph with markers: the
// weights, their trend and the healthy minimum and maximum, the dates under the points. The
// chart holds a hundred points: the newest hundred show first, and two buttons go to the older
// and the newer hundreds. Three more copy, print and save the curve through the chart's own
// functions.

#include "HistoryPages.h"
#include "HistoryRow.h"
#include "HistorySummary.h"
#include "OnDemandPrinter.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Dialogs;
class QLabel;
class QPrinter;
class QPushButton;
namespace Dravento {
class TDraventoGraph;
}

class HistoryCurve : public QWidget {
    Q_OBJECT

public:
    // Asks where to save the curve; an empty path when the user gave none.
    using SavePathChooser = std::function<QString(QWidget* parent)>;

    HistoryCurve(Dialogs& dialogs, QWidget* parent = nullptr);
    ~HistoryCurve() override;

    // Draws `rows` (date order) with their `trend`, on the newest page, `name` as header.
    void SetHistory(const QString& name, const std::vector<HistoryRow>& rows, const std::vector<long double>& trend,
                    const std::optional<HealthyRange>& range);
    // Shows page `page` (0 the newest hundred).
    void ShowPage(std::size_t page);
    std::size_t Page() const { return page_; }

    // The chart's own ways out.
    void Copy();
    void Print();
    // Saves as PNG, SVG or PDF after the file's suffix; false when it could not.
    bool SaveTo(const QString& path);
    void SetSavePathChooser(SavePathChooser chooser) { chooseSavePath_ = std::move(chooser); }

    Dravento::TDraventoGraph* Chart() const { return chart_; }

private:
    void Draw();
    void Save();

    Dialogs& dialogs_;
    Dravento::TDraventoGraph* chart_;
    QPushButton* older_;
    QPushButton* newer_;
    QLabel* span_;
    QString name_;
    std::vector<HistoryRow> rows_;
    std::vector<long double> trend_;
    std::optional<HealthyRange> range_;
    std::size_t page_ = 0;
    SavePathChooser chooseSavePath_;
    PrinterHandle printer_;
};
