// The date field typed the French way: the typed keys and the date they record, from the day
// part selected (after Tab), from the whole text selected, and from the month or the year.

#include "DateField.h"
#include "DateTyping.h"
#include "RefusedKeyBeep.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DateFieldTest : public testing::Test {
protected:
    DateFieldTest()
    {
        field->setCalendarPopup(true);
        field->setDate(kHeld);
        field->setGeometry(10, 10, 89, 21);
        other->setGeometry(10, 40, 89, 21);
        window.show();
        QApplication::setActiveWindow(&window);
        SetRefusedKeyBeep([this] { ++beeps; });
    }
    ~DateFieldTest() override { SetRefusedKeyBeep({}); }

    // Tab into the field: its day part is selected.
    void TabIn()
    {
        other->setFocus();
        field->setFocus(Qt::TabFocusReason);
    }
    // Types `keys`, '<' standing for Backspace, then leaves the field; gives the text it holds.
    QString Typed(const QString& keys)
    {
        for (const QChar key : keys) {
            if (key == QLatin1Char('<'))
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, QString(key));
        }
        other->setFocus(Qt::TabFocusReason);
        return field->text();
    }

    const QDate kHeld{2026, 1, 5};
    QWidget window;
    DateField* field = new DateField(&window);
    QPushButton* other = new QPushButton(&window);
    int beeps = 0;
};

TEST_F(DateFieldTest, RecordsTheDateTypedAfterTab)
{
    const struct {
        const char* keys;
        const char* recorded;
        int beeps;
    } cases[] = {
        {"15/03/2027", "15/03/2027", 0}, // the slash after a full day is the one already there
        {"15032027", "15/03/2027", 0},
        {"8/2/2027", "08/02/2027", 0},
        {"08022027", "08/02/2027", 0},
        {"1/1/2027", "01/01/2027", 0},
        {"3/11/2027", "03/11/2027", 0},
        {"29/02/2028", "29/02/2028", 0},
        {"8/2/27", "08/02/2027", 0},       // two-digit year, ended by leaving the field
        {"15//03/2027", "15/03/2027", 1},  // a second slash is refused
        {"35/4/2027", "03/04/2027", 1},    // day 35 refused: the day is 3
        {"15/04<<3/2027", "15/03/2027", 0},
        {"8/<8/2/2027", "08/02/2027", 0},  // Backspace over a slash the day ended with
        {"31/02/2027", "05/01/2026", 1},   // impossible: refused, the date held comes back
        {"29/02/2027", "05/01/2026", 1},
        {"15/03", "05/01/2026", 1},        // incomplete
        {"15/03/202", "05/01/2026", 1},
        {"00", "05/01/2026", 2},           // day 00 refused, then the entry
    };
    for (const auto& c : cases) {
        field->setDate(kHeld);
        beeps = 0;
        TabIn();
        EXPECT_EQ(Typed(QString::fromLatin1(c.keys)), QString::fromLatin1(c.recorded)) << c.keys;
        EXPECT_EQ(beeps, c.beeps) << c.keys;
        EXPECT_EQ(field->date(), QDate::fromString(QString::fromLatin1(c.recorded), QStringLiteral("dd/MM/yyyy"))) << c.keys;
    }
}

TEST_F(DateFieldTest, TypingOverTheWholeTextIsTypingANewDate)
{
    TabIn();
    QTest::keyClick(field, Qt::Key_Right); // the cursor somewhere in the text
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Typed(QStringLiteral("8/2/2027")), QStringLiteral("08/02/2027"));

    // A triple click selects the whole text too.
    auto* edit = field->findChild<QLineEdit*>();
    const QPoint inMonth(edit->width() / 2, edit->height() / 2);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, inMonth);
    QTest::mouseClick(edit, Qt::LeftButton, {}, inMonth);
    ASSERT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(Typed(QStringLiteral("15/03/2027")), QStringLiteral("15/03/2027"));
}

TEST_F(DateFieldTest, TypingInTheMonthOrYearKeepsThePartsBefore)
{
    field->setFocus(Qt::TabFocusReason);
    field->setCurrentSection(QDateTimeEdit::YearSection);
    EXPECT_EQ(Typed(QStringLiteral("2028")), QStringLiteral("05/01/2028"));
    field->setFocus(Qt::TabFocusReason);
    field->setCurrentSection(QDateTimeEdit::MonthSection);
    EXPECT_EQ(Typed(QStringLiteral("3/2029")), QStringLiteral("05/03/2029"));
}

TEST_F(DateFieldTest, TheFourthYearDigitEndsTheEntryAndEscapeAbandonsIt)
{
    TabIn();
    QTest::keyClicks(field, QStringLiteral("8/2/2027"));
    EXPECT_FALSE(field->Typing());
    EXPECT_EQ(field->date(), QDate(2027, 2, 8)) << "read at once, as a tool button that takes no focus reads it";

    TabIn();
    QTest::keyClicks(field, QStringLiteral("9/3/20"));
    EXPECT_EQ(field->text(), QStringLiteral("9/3/20"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), QStringLiteral("08/02/2027"));

    // A press anywhere ends the entry before the press does anything.
    TabIn();
    QTest::keyClicks(field, QStringLiteral("9/3/27"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(field->date(), QDate(2027, 3, 9));
}

TEST(DateTyping, ShowsTheEntryAsTyped)
{
    DateTyping typing;
    QString shown;
    for (const QChar key : QStringLiteral("8/2/2027")) {
        EXPECT_TRUE(typing.Type(key));
        shown += typing.Text() + QLatin1Char('|');
    }
    EXPECT_EQ(shown, QStringLiteral("8/|8/|8/2/|8/2/|8/2/2|8/2/20|8/2/202|8/2/2027|"));
    EXPECT_TRUE(typing.Complete());
    EXPECT_FALSE(typing.Type(QLatin1Char('1')));
    EXPECT_FALSE(typing.Type(QLatin1Char('/')));
    EXPECT_FALSE(DateTyping().Type(QLatin1Char('/')));
    EXPECT_FALSE(DateTyping().Type(QLatin1Char('a')));
}

} // namespace
