// Where the focus lands and what typing does there, through real key and mouse events:
// each focus move of the window, the sex buttons' single tab stop, the menus opened
// from the date field.

#include "HandlersFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <functional>

namespace {

class Focus : public HandlersFixture {
public:
    // What the focus moves below act on.
    QLineEdit* Edit(const char* name) const { return Field(name); }
    QDateEdit* Date() const { return Field<QDateEdit>("DateEdit1"); }
    QTabWidget* Tabs() const { return Field<QTabWidget>("PageControl1"); }
    QRadioButton* Button(const char* name) const { return Field<QRadioButton>(name); }
    TForm1& Window() const { return *form; }

protected:
    void Start(const PatientFile& patient = kMalePatient)
    {
        WriteSettings(SettingsFile(patient, kEmptyHistory));
        CreateShown();
    }
    // Types into whatever has the focus, as the keyboard does.
    static void TypeHere(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    bool FocusReaches(const char* name) const
    {
        QWidget* target = Field<QWidget>(name);
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == target; }, 1000);
    }
};

struct FocusMove {
    const char* name;
    std::function<void(Focus&)> move; // on a shown window with the male patient
    const char* lands;                // the field that has the focus afterwards
    QString shown;                    // its text after typing "70,2" (edAge: "41")
};
void PrintTo(const FocusMove& row, std::ostream* os)
{
    *os << row.name;
}

class TypingAfter : public Focus, public ::testing::WithParamInterface<FocusMove> {};

TEST_P(TypingAfter, AFocusMoveTheTextIsReplacedUnlessByAClick)
{
    Start();
    GetParam().move(*this);
    ASSERT_TRUE(FocusReaches(GetParam().lands)) << "focus in "
                                                << QApplication::focusWidget()->objectName().toStdString();
    TypeHere(GetParam().lands == std::string("edAge") ? QStringLiteral("41") : QStringLiteral("70,2"));
    EXPECT_EQ(Text(GetParam().lands), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypingAfter,
    ::testing::Values(
        FocusMove{"first_activation", [](Focus&) {}, "edPS", "70,2"},
        FocusMove{"first_tab_brought_back",
                  [](Focus& f) {
                      f.Tabs()->setCurrentIndex(1);
                      f.Tabs()->setCurrentIndex(0);
                  },
                  "edPS", "70,2"},
        FocusMove{"sex_button_clicked",
                  [](Focus& f) { QTest::mouseClick(f.Button("RadioButton1"), Qt::LeftButton); },
                  "edAge", "41"},
        FocusMove{"tab_out_of_the_date",
                  [](Focus& f) {
                      f.Date()->setFocus(Qt::TabFocusReason);
                      QTest::keyClick(f.Date(), Qt::Key_Tab);
                  },
                  "edPS", "70,2"},
        FocusMove{"click_out_of_the_date",
                  [](Focus& f) {
                      f.Date()->setFocus(Qt::TabFocusReason);
                      QTest::mouseClick(f.Edit("edPC"), Qt::LeftButton);
                  },
                  "edPS", "70,2"},
        FocusMove{"enter_in_initial_weight",
                  [](Focus& f) {
                      QTest::mouseClick(f.Edit("edPInitial"), Qt::LeftButton);
                      QTest::keyClick(f.Edit("edPInitial"), Qt::Key_Return);
                  },
                  "edPS", "70,2"},
        FocusMove{"tab_from_initial_weight",
                  [](Focus& f) {
                      f.Edit("edPInitial")->setFocus(Qt::OtherFocusReason);
                      QTest::keyClick(f.Edit("edPInitial"), Qt::Key_Tab);
                  },
                  "edPS", "70,2"},
        FocusMove{"shift_tab_from_height",
                  [](Focus& f) {
                      f.Edit("edTaille")->setFocus(Qt::OtherFocusReason);
                      QTest::keyClick(f.Edit("edTaille"), Qt::Key_Backtab, Qt::ShiftModifier);
                  },
                  "edAge", "41"},
        // A click places the caret: at the end here, so the typing goes after the text.
        FocusMove{"click_into_the_weekly_weight",
                  [](Focus& f) {
                      QLineEdit* weekly = f.Edit("edPS");
                      f.Edit("edAge")->setFocus(Qt::OtherFocusReason);
                      QTest::mouseClick(weekly, Qt::LeftButton, {}, QPoint(weekly->width() - 3, weekly->height() / 2));
                  },
                  "edPS", "070,2"},
        // Coming back to the window keeps the caret where the user left it.
        FocusMove{"back_from_another_window",
                  [](Focus& f) {
                      QTest::keyClick(f.Edit("edPS"), Qt::Key_End);
                      QWidget other;
                      other.show();
                      other.activateWindow();
                      ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                      f.Window().activateWindow();
                      ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Window()));
                  },
                  "edPS", "070,2"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Focus, AfterTheResetTypingGoesIntoTheEmptyAge)
{
    Start();
    form->tlbtnNouveauClick();
    ASSERT_TRUE(FocusReaches("edAge"));
    TypeHere(QStringLiteral("41"));
    EXPECT_EQ(Text("edAge"), "41");
}

// How the check of the sex buttons changes before the tab stops are looked at.
struct CheckChange {
    const char* name;
    const char* stored; // the sex buttons' value in the file
    const char* clicked; // a button clicked afterwards, or null
    const char* checked;
};
void PrintTo(const CheckChange& row, std::ostream* os)
{
    *os << row.name;
}

class SexTabStop : public Focus, public ::testing::WithParamInterface<CheckChange> {};

TEST_P(SexTabStop, OnlyTheCheckedButtonIsVisitedByTabAndShiftTab)
{
    PatientFile patient = kMalePatient;
    patient.sex = QString::fromLatin1(GetParam().stored);
    Start(patient);
    if (GetParam().clicked)
        QTest::mouseClick(Field<QRadioButton>(GetParam().clicked), Qt::LeftButton);
    ASSERT_TRUE(Field<QRadioButton>(GetParam().checked)->isChecked());

    Field("edAge")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), GetParam().checked);
    // Back and forth across the group: the unchecked button is passed by.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), GetParam().checked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Field("edAge"));
}

INSTANTIATE_TEST_SUITE_P(Table, SexTabStop,
                         ::testing::Values(CheckChange{"man_loaded", "01", nullptr, "RadioButton2"},
                                           CheckChange{"woman_loaded", "10", nullptr, "RadioButton1"},
                                           CheckChange{"woman_clicked", "01", "RadioButton1", "RadioButton1"},
                                           CheckChange{"man_clicked", "10", "RadioButton2", "RadioButton2"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Focus, MenusOpenedFromTheDateFieldLeaveTheFocusThere)
{
    Start();
    auto* date = Field<QDateEdit>("DateEdit1");
    date->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(date->hasFocus());

    // An access key opens its menu; Escape closes it, and again to leave the menu bar.
    QTest::keyClick(date, Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "Fichier1");
    // The offscreen platform activates the popup late; let it, so that closing it is seen.
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == menu; }, 500);
    QTest::keyClick(menu, Qt::Key_Escape);
    if (QApplication::focusWidget() == form->menuBar())
        QTest::keyClick(form->menuBar(), Qt::Key_Escape);
    // The date field's exit reaction is posted: the window is back, and the reaction would have run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, 1000));
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), date);
}

} // namespace
