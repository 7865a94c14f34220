// The date field's calendar opened from the keyboard.

#include "CalendarKeys.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

class CalendarKeysTest : public testing::Test {
protected:
    CalendarKeysTest()
    {
        // Without popup mode the field has no calendar for the keys to open.
        field->setCalendarPopup(true);
        field->setGeometry(10, 10, 89, 21);
        CalendarKeys::Install(field);
        window.show();
        // The window is made active and the field focused so that QTest's key clicks reach the
        // field as typed keys would.
        QApplication::setActiveWindow(&window);
        field->setFocus();
    }
    // Closes any popup a test left open, so none outlives the window.
    ~CalendarKeysTest() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // The calendar popup shown, if any.
    static QCalendarWidget* ShownCalendar()
    {
        QWidget* popup = QApplication::activePopupWidget();
        // Null when no popup is shown or the popup holds no calendar.
        return popup ? popup->findChild<QCalendarWidget*>() : nullptr;
    }

    const QDate day{2026, 3, 12};
    QWidget window;
    // Parented to the window, which deletes it.
    QDateEdit* field = new QDateEdit(day, &window);
};

TEST_F(CalendarKeysTest, AltDownAndF4OpenTheCalendarOnTheFieldsDate)
{
    // Both Alt+Down and plain F4 go through the same checks, the modifiers given as one type so
    // the pairs match.
    for (const auto& [key, modifiers] : {std::pair(Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)),
                                         std::pair(Qt::Key_F4, Qt::KeyboardModifiers())}) {
        QTest::keyClick(field, key, modifiers);
        QCalendarWidget* calendar = ShownCalendar();
        ASSERT_NE(calendar, nullptr) << "key " << key;
        EXPECT_EQ(calendar->selectedDate(), day);
        EXPECT_EQ(field->date(), day) << "the key must not change the day";
        // Escape closes it and leaves the date.
        QTest::keyClick(calendar, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(field->date(), day);
    }
}

TEST_F(CalendarKeysTest, OtherKeysKeepTheirMeaning)
{
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(ShownCalendar(), nullptr);
    EXPECT_NE(field->date(), day) << "Down still steps the date";

    // A read-only field opens nothing, and Alt+Down does not change its date either.
    field->setDate(day);
    field->setReadOnly(true);
    // Alt+Down is the one combination that opens the calendar on an editable field.
    QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(ShownCalendar(), nullptr);
    EXPECT_EQ(field->date(), day);
}

} // namespace
