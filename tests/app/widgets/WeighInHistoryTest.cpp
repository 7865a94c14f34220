// The weigh-in history: its cells, and the rows moving as weigh-ins enter.

#include "WeighInHistory.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <ostream>

// A row as failure messages print it.
void PrintTo(const WeighInHistory::Row& row, std::ostream* out)
{
    *out << (row.date + '|' + row.weight + '|' + row.result).toStdString();
}

namespace {

using Row = WeighInHistory::Row;

// The history as "date|weight|result" per row, row 1 first.
QStringList Rows(const WeighInHistory& history)
{
    QStringList rows;
    // Rows are numbered from 1 to kHistoryRows, as RowAt takes them.
    for (int row = 1; row <= kHistoryRows; ++row) {
        const Row texts = history.RowAt(row);
        rows << texts.date + '|' + texts.weight + '|' + texts.result;
    }
    return rows;
}

TEST(WeighInHistoryTest, CellsAreNamedPlacedAndSpokenByRowAndColumn)
{
    // A fresh history: every date "?", every weight and result "0".
    const WeighInHistory history;
    EXPECT_EQ(history.title(), QStringLiteral("Résumé des pesées : "));
    struct Case {
        int row;
        QLineEdit* cell;
        const char* name;
        QRect geometry;
        const char* spoken;
        Qt::Alignment alignment;
    };
    // Rows sit 24 pixels apart (row 1 at y 48, row 5 at 144, row 9 at 240); the date, weight and
    // result columns start at x 16, 88 and 128.
    const Case cases[] = {
        {1, history.DateCell(1), "aledDate1", {16, 48, 65, 21}, "Pesée 1, date : ?", Qt::AlignHCenter},
        {1, history.WeightCell(1), "aledPesee1", {88, 48, 33, 21}, "Pesée 1, poids : 0", Qt::AlignRight},
        {5, history.ResultCell(5), "aledRR5", {128, 144, 33, 21}, "Pesée 5, résultat : 0", Qt::AlignRight},
        {9, history.DateCell(9), "aledDate9", {16, 240, 65, 21}, "Pesée 9, date : ?", Qt::AlignHCenter},
        {9, history.ResultCell(9), "aledRR9", {128, 240, 33, 21}, "Pesée 9, résultat : 0", Qt::AlignRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.cell, nullptr);
        EXPECT_EQ(c.cell->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.cell->geometry(), c.geometry);
        EXPECT_EQ(c.cell->accessibleName(), QString::fromUtf8(c.spoken));
        // Each case gives only the horizontal alignment; every cell is also vertically centred.
        EXPECT_EQ(c.cell->alignment(), c.alignment | Qt::AlignVCenter);
        EXPECT_TRUE(c.cell->isReadOnly());
        EXPECT_EQ(c.cell->focusPolicy(), Qt::ClickFocus);
    }
    // Three cells per row and no other line edit.
    EXPECT_EQ(history.findChildren<QLineEdit*>().size(), 3 * kHistoryRows);
}

TEST(WeighInHistoryTest, AWeighInEntersAtTheBottomAndPushesTheOldestOut)
{
    WeighInHistory history;
    // Weeks 1 to 9 give dates "01/03" to "09/03" and weights 89 down to 81, filling every row.
    for (int week = 1; week <= kHistoryRows; ++week)
        history.ShiftIn({QStringLiteral("0%1/03").arg(week), QString::number(90 - week), QStringLiteral("-1")});
    EXPECT_EQ(Rows(history).front(), "01/03|89|-1");
    EXPECT_EQ(Rows(history).back(), "09/03|81|-1");

    history.ShiftIn({QStringLiteral("10/03"), QStringLiteral("80,5"), QStringLiteral("-0,5")});
    const QStringList rows = Rows(history);
    EXPECT_EQ(rows.front(), "02/03|88|-1") << "row 1 is gone, row 2 took its place";
    // rows[7] is row 8, which now holds the weigh-in that was newest before.
    EXPECT_EQ(rows[7], "09/03|81|-1");
    EXPECT_EQ(rows.back(), "10/03|80,5|-0,5");
    // Screen readers hear the moved texts.
    EXPECT_EQ(history.WeightCell(1)->accessibleName(), QStringLiteral("Pesée 1, poids : 88"));
}

TEST(WeighInHistoryTest, SettingTheNewestRowAndResetTouchOnlyWhatTheySay)
{
    WeighInHistory history;
    history.ShiftIn({QStringLiteral("01/03"), QStringLiteral("84"), QStringLiteral("-1")});
    history.ShiftIn({QStringLiteral("08/03"), QStringLiteral("83"), QStringLiteral("-1")});

    // After two weigh-ins they sit in rows 8 and 9; SetNewest replaces row 9 only and leaves row 8
    // as it was.
    history.SetNewest({QStringLiteral("15/03"), QStringLiteral("85"), QStringLiteral("0")});
    EXPECT_EQ(history.RowAt(8), (Row{QStringLiteral("01/03"), QStringLiteral("84"), QStringLiteral("-1")}));
    EXPECT_EQ(history.RowAt(kHistoryRows), (Row{QStringLiteral("15/03"), QStringLiteral("85"), QStringLiteral("0")}));

    history.Reset();
    // Reset brings every row back to the fresh state.
    EXPECT_EQ(Rows(history), QStringList(kHistoryRows, QStringLiteral("?|0|0")));
}

} // namespace
