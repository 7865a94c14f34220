// The window « Tout l'historique » on real widgets: a small journal whose numbers are worked out
// by hand, a journal of 150 weigh-ins on the curve's pages, a journal that cannot be read, the
// keys that close the window and the curve's ways out.

#include "DraventoGraph.h"
#include "HistoryCurve.h"
#include "HistoryTableModel.h"
#include "ScriptedDialogs.h"
#include "WeighInJournal.h"
#include "WholeHistoryWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Healthy range of 64 to 79 kg with its display texts; the curve's series 3 and 4 and the 79 kg in
// the summary come from it.
const HealthyRange kRange{64, 79, QStringLiteral("64"), QStringLiteral("79")};

class WholeHistoryWindowTest : public testing::Test {
protected:
    // An ASSERT inside a void helper returns from the helper only, so the calling test goes on
    // after a failed open.
    void WriteJournal(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // One model row, read column by column as display strings.
    QStringList TableRow(int row) const
    {
        QStringList cells;
        for (int column = 0; column < HistoryTableModel::ColumnCount; ++column)
            cells << window.Model().index(row, column).data().toString();
        return cells;
    }
    QString Label(const char* name) const { return window.findChild<QLabel*>(QLatin1String(name))->text(); }

    QTemporaryDir folder;
    // Members are built in declaration order, so folder exists before path is formed, and window
    // gets that path.
    QString path = folder.filePath(QStringLiteral("kelmora-journal.csv"));
    ScriptedDialogs dialogs;
    WholeHistoryWindow window{path, dialogs};
};

TEST_F(WholeHistoryWindowTest, ShowsAHandWorkedJournal)
{
    WriteJournal(JournalHeader() + "01/01/2027;Anne;80;0;0\r\n"  // 2
                 "08/01/2027;Anne;79;-1;-1,25\r\n"                 // 3
                 "n'importe quoi\r\n"                              // 4
                 "09/01/2027;Paul;90;0;0\r\n"                      // 5
                 "09/01/2027;Anne;78;-2;-2,5\r\n"                  // 6
                 "09/01/2027;Anne;79;-1;-1,25\r\n");               // 7
    window.Reload(QStringLiteral("Anne"), kRange);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tout l'historique - Anne"));
    const QStringList titles = {"Date", "Poids (kg)", "Différence (kg)", "%", "Tendance (kg)"};
    for (int column = 0; column < titles.size(); ++column)
        EXPECT_EQ(window.Model().headerData(column, Qt::Horizontal).toString(), titles[column]);
    // Trend: 80; 80 - (1 - 0.9^7) = 79.478; + 0.1 × (78 - 79.478) = 79.330; + 0.1 × (79 - 79.330) = 79.297.
    ASSERT_EQ(window.Model().rowCount(), 4);
    EXPECT_EQ(TableRow(0), QStringList({"01/01/2027", "80", "0", "0", "80"}));
    // The table shows trends to one decimal: 79.478 shows as 79,5, and both 79.330 and 79.297 show
    // as 79,3.
    EXPECT_EQ(TableRow(1), QStringList({"08/01/2027", "79", "-1", "-1,25", "79,5"}));
    EXPECT_EQ(TableRow(2), QStringList({"09/01/2027", "78", "-2", "-2,5", "79,3"}));
    EXPECT_EQ(TableRow(3), QStringList({"09/01/2027", "79", "-1", "-1,25", "79,3"}));
    // Variation is the last weight minus the first: 79 − 80 = −1. The trend falls 0.703 kg over
    // the 8 days, about 0.62 kg a week, and at that rate the last trend of 79.297 loses its
    // remaining 0.297 kg in about 3.4 days, near 12/01/2027.
    EXPECT_EQ(Label("HistorySummary"),
              QStringLiteral("Pesées : 4, du 01/01/2027 au 09/01/2027.\nVariation : -1 kg.\n"
                             "Tendance : -0,6 kg par semaine.\nAu rythme actuel, le poids maximal sain (79 kg) serait "
                             "atteint vers le 12/01/2027."));
    EXPECT_EQ(Label("JournalProblems"), QStringLiteral("Lignes illisibles du journal, ignorées : 4."));

    // The curve: weights, trend, healthy minimum and maximum, the dates under the points.
    const Dravento::TDraventoGraph& chart = *window.Curve().Chart();
    // Four series of four points each, read as Value(series, point) from 1: weight, trend, healthy
    // minimum and healthy maximum.
    EXPECT_EQ(chart.Data().PointCount, 4);
    EXPECT_EQ(chart.Data().SeriesCount, 4);
    EXPECT_EQ(chart.Value(1, 2), 79.0);
    // The unrounded trend at point 2, 80 − (1 − 0.9^7), which the table shows as 79,5.
    EXPECT_NEAR(chart.Value(2, 2), 79.4782969, 1e-9);
    EXPECT_EQ(chart.Value(3, 4), 64.0);
    EXPECT_EQ(chart.Value(4, 4), 79.0);
    // Point labels are indexed from 1 as well, and the fourth point's date is written with a
    // two-digit year.
    EXPECT_EQ(chart.Data().PointLabels[4].Text(), QStringLiteral("09/01/27"));
    EXPECT_EQ(chart.Data().GraphType, 7);

    // A screen reader reads each cell with its column, and the curve's description.
    EXPECT_EQ(window.Model().index(1, HistoryTableModel::WeightColumn).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Poids (kg) : 79"));
    window.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window.Table());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Row 3, the last row, holds the trend 79.297, shown as 79,3 after its column title.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(3, HistoryTableModel::TrendColumn);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Tendance (kg) : 79,3"));
    EXPECT_TRUE(chart.accessibleDescription().contains(QStringLiteral("Tendance"))) << chart.accessibleDescription().toStdString();
}

TEST_F(WholeHistoryWindowTest, PagesAHundredWeighInsAtATimeNewestFirst)
{
    QByteArray bytes = JournalHeader();
    QDate date(2024, 1, 1);
    // 150 weekly weigh-ins where weigh-in i weighs 100 + i, so any point's value gives its index:
    // weights run from 101 to 250.
    for (int i = 1; i <= 150; ++i, date = date.addDays(7))
        bytes += JournalLine(QStringList{date.toString(QStringLiteral("dd/MM/yyyy")), "Anne", QString::number(100 + i), "0", "0"});
    WriteJournal(bytes);
    // A fixed size keeps the viewport height, and so the row found near its bottom, the same on
    // every run.
    window.resize(1100, 600);
    window.Reload(QStringLiteral("Anne"), kRange);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The newest row in view.
    QTableView& table = window.Table();
    // The row just above the viewport's bottom edge is row 149, the last one counting from 0, so
    // the view opens on the newest weigh-in.
    EXPECT_EQ(table.rowAt(table.viewport()->height() - 2), 149);
    EXPECT_EQ(table.currentIndex().row(), 149);

    const Dravento::TDraventoGraph& chart = *window.Curve().Chart();
    auto* older = window.findChild<QPushButton*>(QStringLiteral("OlderWeighIns"));
    auto* newer = window.findChild<QPushButton*>(QStringLiteral("NewerWeighIns"));
    EXPECT_EQ(chart.Data().PointCount, 100);
    // The newest 100 of the 150 are shown: weigh-ins 51 to 150, weighing 151 to 250.
    EXPECT_EQ(chart.Value(1, 1), 151.0); // weigh-in 51
    EXPECT_EQ(chart.Value(1, 100), 250.0);
    EXPECT_EQ(Label("CurveSpan"), QStringLiteral("Pesées 51 à 150 sur 150"));
    EXPECT_TRUE(older->isEnabled());
    EXPECT_FALSE(newer->isEnabled());
    // The chart writes every tenth label of 100 points: the newest among them, spaced apart.
    EXPECT_FALSE(chart.Data().PointLabels[100].Text().isEmpty());
    // Only points 10, 20 … 100 are counted, and between 2 and 10 of them must carry text.
    int written = 0;
    for (int p = 10; p <= 100; p += 10)
        written += !chart.Data().PointLabels[p].Text().isEmpty();
    EXPECT_GE(written, 2);
    EXPECT_LE(written, 10);

    QTest::mouseClick(older, Qt::LeftButton);
    // The older page holds the remaining 50 weigh-ins, 1 to 50 (weights 101 to 150), not a full
    // 100, and nothing lies beyond them.
    EXPECT_EQ(chart.Data().PointCount, 50);
    EXPECT_EQ(chart.Value(1, 1), 101.0);
    EXPECT_EQ(chart.Value(1, 50), 150.0);
    EXPECT_EQ(Label("CurveSpan"), QStringLiteral("Pesées 1 à 50 sur 150"));
    EXPECT_FALSE(older->isEnabled());
    QTest::mouseClick(newer, Qt::LeftButton);
    // Newer goes back to the page that ends with weigh-in 150.
    EXPECT_EQ(chart.Value(1, 100), 250.0);
}

TEST_F(WholeHistoryWindowTest, ANewWeighInBringsEverythingUpToDate)
{
    WriteJournal(JournalHeader() + "01/01/2027;Anne;80;0;0\r\n");
    window.Reload(QStringLiteral("Anne"), kRange);
    // With a single weigh-in, the summary gives no rate and no date.
    EXPECT_EQ(Label("HistorySummary"), QStringLiteral("Pesées : 1, du 01/01/2027 au 01/01/2027.\nVariation : 0 kg.\n"
                                                      "La tendance s'éloigne de la zone de poids sain."));
    QFile file(path);
    // The line is appended to the file on disk before Reload, so the new counts prove that Reload
    // reads the journal again.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("08/01/2027;Anne;78;-2;-2,5\r\n");
    file.close();
    window.Reload(QStringLiteral("Anne"), kRange);
    EXPECT_EQ(window.Model().rowCount(), 2);
    EXPECT_EQ(window.Curve().Chart()->Value(1, 2), 78.0);
    EXPECT_TRUE(Label("HistorySummary").startsWith(QStringLiteral("Pesées : 2, du 01/01/2027 au 08/01/2027.")));
}

TEST_F(WholeHistoryWindowTest, AJournalThatCannotBeReadIsSaidByName)
{
    // No journal was written and no range is given; the problem label names the file and is
    // visible.
    window.Reload(QStringLiteral("Anne"), std::nullopt);
    EXPECT_TRUE(Label("JournalProblems").startsWith(QStringLiteral("Le journal des pesées ")));
    EXPECT_TRUE(Label("JournalProblems").contains(QStringLiteral("kelmora-journal.csv")));
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("JournalProblems"))->isVisibleTo(&window));
    EXPECT_EQ(Label("HistorySummary"), QStringLiteral("Aucune pesée de Anne dans le journal."));
    EXPECT_EQ(window.Model().rowCount(), 0);
}

TEST_F(WholeHistoryWindowTest, EscapeAndCtrlWCloseIt)
{
    // Each sequence shows and activates the window again first, because the previous sequence hid
    // it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, keys);
        EXPECT_FALSE(window.isVisible()) << keys.toString().toStdString();
    }
}

TEST_F(WholeHistoryWindowTest, TheCurveIsSavedAsPngSvgAndPdf)
{
    WriteJournal(JournalHeader() + "01/01/2027;Anne;80;0;0\r\n08/01/2027;Anne;79;-1;-1,25\r\n");
    window.Reload(QStringLiteral("Anne"), kRange);
    for (const char* suffix : {"png", "svg", "pdf"}) {
        const QString saved = folder.filePath(QStringLiteral("courbe.") + QLatin1String(suffix));
        // The chooser returns a fixed path, so no file dialog opens, and each suffix must produce
        // a file larger than 100 bytes.
        window.Curve().SetSavePathChooser([&](QWidget*) { return saved; });
        window.findChild<QPushButton*>(QStringLiteral("SaveCurve"))->click();
        EXPECT_GT(QFileInfo(saved).size(), 100) << suffix;
    }
    // A path inside a folder that does not exist makes the save fail, and exactly one error box
    // follows.
    window.Curve().SetSavePathChooser([&](QWidget*) { return folder.filePath(QStringLiteral("absent/courbe.png")); });
    window.findChild<QPushButton*>(QStringLiteral("SaveCurve"))->click();
    ASSERT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.Errors()[0].startsWith(QStringLiteral("La courbe n'a pas pu être enregistrée dans ")));
}

} // namespace
