// The number fields' key filters, their paste and their Enter chaining, typed on the real window.

#include "HandlersFixture.h"
#include "RefusedKeyBeep.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

class KeyFilters : public HandlersFixture {
protected:
    void SetUp() override
    {
        // Stores the patient of HandlersFixture with a history whose last two cells are 85 and 84,
        // then shows the real window, so each test starts from fields loaded from that file.
        WriteSettings(SettingsFile(kMalePatient, {"0", "0", "0", "0", "0", "0", "0", "85", "84"}));
        CreateShown();
    }
    // Gives the field keyboard focus, so that the key events QTest sends reach it and the Enter
    // handling, which depends on the focused field, applies.
    QLineEdit* Focused(const char* name) const
    {
        QLineEdit* field = Field(name);
        field->setFocus(Qt::OtherFocusReason);
        return field;
    }
    // Empties a field and types `keys` into it.
    QString Typed(const char* name, const QString& keys) const
    {
        QLineEdit* field = Focused(name);
        field->clear();
        // Goes through the field's key filter one character at a time, just as a user typing
        // would.
        QTest::keyClicks(field, keys);
        return field->text();
    }
};

// One row of the typing table: `name` becomes the test's name and its printed form, `keys` are
// typed into an emptied `field`, and `shown` is the text expected after the filter.
struct Typing {
    const char* name;
    const char* field;
    QString keys;
    QString shown;
};
// Lets googletest print a failing row by its name rather than as raw bytes.
void PrintTo(const Typing& row, std::ostream* os)
{
    *os << row.name;
}

class TypingInto : public KeyFilters, public ::testing::WithParamInterface<Typing> {};

TEST_P(TypingInto, ShowsOnlyWhatTheFilterLetsThrough)
{
    EXPECT_EQ(Typed(GetParam().field, GetParam().keys), GetParam().shown);
}

// Height and initial weight turn each dot into a comma without checking how many there are, the
// age takes digits only, and edPS has no filter, so "84.5 kg" stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, TypingInto,
    ::testing::Values(Typing{"height_dot_becomes_comma", "edTaille", "1.75", "1,75"},
                      Typing{"height_comma_stays", "edTaille", "1,75", "1,75"},
                      Typing{"initial_weight_dot_becomes_comma", "edPInitial", "85.3", "85,3"},
                      Typing{"several_dots_are_let_through", "edPInitial", "8..5", "8,,5"},
                      Typing{"age_digits", "edAge", "40", "40"},
                      Typing{"age_refuses_the_dot_and_comma", "edAge", "4.,0", "40"},
                      Typing{"age_refuses_letter_space_signs", "edAge", "a 1-+", "1"},
                      Typing{"height_refuses_letter_space_signs", "edTaille", "a 1-+", "1"},
                      Typing{"initial_weight_refuses_letter_space_signs", "edPInitial", "a 8-+E", "8"},
                      Typing{"weekly_weight_is_not_filtered", "edPS", "84.5 kg", "84.5 kg"}),
    [](const auto& row) { return std::string(row.param.name); });

// Each refused key beeps once, as an edit field does with a character it cannot take; what
// the field takes makes no sound.
TEST_F(KeyFilters, ARefusedKeyBeeps)
{
    int beeps = 0;
    // The hook counts beeps; it is cleared at the end because the lambda holds a reference to this
    // local counter.
    SetRefusedKeyBeep([&beeps] { ++beeps; });
    struct Case {
        const char* name;
        const char* field;
        QString keys;
        QString shown;
        int beeps;
    };
    // Two beeps for "4a-" because the letter and the sign are each refused. "1234" gives "123"
    // with one beep, since the age stops at three characters.
    const Case cases[] = {
        {"accepted digits", "edAge", "40", "40", 0},
        {"dot made a comma", "edTaille", "1.75", "1,75", 0},
        {"letter and sign in the age", "edAge", "4a-", "4", 2},
        {"past the age's three digits", "edAge", "1234", "123", 1},
        {"a character the file cannot hold", "edPS", QStringLiteral("8Ł4"), "84", 1},
        {"any other character in the weekly weight", "edPS", QStringLiteral("84,5 kg"), "84,5 kg", 0},
    };
    for (const Case& c : cases) {
        beeps = 0;
        QLineEdit* field = Focused(c.field);
        field->clear();
        // One key per character; QTest::keyClicks takes ASCII only.
        for (const QChar key : c.keys)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key.toUpper().unicode()), QString(key), Qt::NoModifier);
        EXPECT_EQ(field->text(), c.shown) << c.name;
        EXPECT_EQ(beeps, c.beeps) << c.name;
    }
    // A refused paste key beeps; a paste through the menu beeps once for what it drops.
    beeps = 0;
    QGuiApplication::clipboard()->setText(QStringLiteral("7x8y"));
    QLineEdit* age = Focused("edAge");
    age->clear();
    // Ctrl+V in a filtered field is refused as a key, so "7x8y" never arrives and the beep count
    // is 1.
    QTest::keyClick(age, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(beeps, 1);
    SetRefusedKeyBeep({});
}

TEST_F(KeyFilters, ControlCharacterAndPasteKeysDoNothingInTheFilteredFields)
{
    for (const char* name : {"edAge", "edTaille", "edPInitial"}) {
        SCOPED_TRACE(name);
        QLineEdit* field = Focused(name);
        field->setText(QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("34"));
        // Neither paste shortcut changes "12", even though "34" would pass the filter.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(field->text(), "12");

        // Ctrl+C and Ctrl+X type control characters, which the filter refuses.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        // The clipboard still holds "34", which shows that Ctrl+C copied nothing and Ctrl+X cut
        // nothing.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "34");
        EXPECT_EQ(field->text(), "12");

        // Ctrl+Insert and Shift+Delete type nothing: they copy and cut.
        QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
        QGuiApplication::clipboard()->setText(QStringLiteral("34"));
        // Shift+Delete cuts the selected "12": the clipboard takes it and the field ends up empty.
        QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
        EXPECT_EQ(field->text(), "");
    }
    // The weekly weight has no filter: its shortcuts work.
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    QLineEdit* weekly = Focused("edPS");
    weekly->clear();
    QTest::keyClick(weekly, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(weekly->text(), "34");
}

TEST_F(KeyFilters, AltWithALetterStillOpensItsMenu)
{
    QLineEdit* age = Focused("edAge");
    QTest::keyClick(age, Qt::Key_F, Qt::AltModifier);
    // The filter lets Alt combinations through to the menu bar without typing anything, so the age
    // keeps the "40" it was loaded with.
    EXPECT_EQ(age->text(), "40");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "Fichier1");
    menu->close();
}

TEST_F(KeyFilters, EditingKeysKeepWorking)
{
    QLineEdit* height = Focused("edTaille");
    EXPECT_EQ(Typed("edTaille", "175"), "175");
    QTest::keyClick(height, Qt::Key_Home);
    QTest::keyClick(height, Qt::Key_Delete);
    EXPECT_EQ(height->text(), "75");
    QTest::keyClick(height, Qt::Key_End);
    QTest::keyClick(height, Qt::Key_Backspace);
    EXPECT_EQ(height->text(), "7");
    QTest::keyClick(height, Qt::Key_Left);
    // Worked trace: "175" becomes "75" after Home and Delete, then "7" after End and Backspace.
    // Left puts the cursor before the 7, and "1." then becomes "1," there, giving "1,7".
    QTest::keyClicks(height, "1.");
    EXPECT_EQ(height->text(), "1,7");
}

TEST_F(KeyFilters, ContextMenuPasteGoesThroughTheFilter)
{
    const struct {
        const char* field;
        QString clipboard;
        QString shown;
    } pastes[] = {
        {"edTaille", "1.7x5\n", "1,75"},
        {"edAge", " 4-2.a", "42"},
        {"edPInitial", "\r", ""},
        {"edAge", "1234", "123"}, // no more than the typing limit
    };
    for (const auto& paste : pastes) {
        SCOPED_TRACE(paste.field);
        QLineEdit* field = Focused(paste.field);
        field->clear();
        QGuiApplication::clipboard()->setText(paste.clipboard);
        // Sent synchronously, so the field's standard context menu is already open as the active
        // popup when the next line runs.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> actions = menu->actions();
        const auto item = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            // The menu's Paste entry is found by Qt's own translated label; a prefix match is used
            // because the label can carry a shortcut after it.
            return action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"));
        });
        ASSERT_NE(item, actions.end());
        (*item)->trigger();
        menu->close();
        EXPECT_EQ(field->text(), paste.shown);
        EXPECT_TRUE(dialogs.Errors().isEmpty()); // a pasted line end runs no command
    }
}

TEST_F(KeyFilters, PastedLineBreaksAreDroppedFromTheWeeklyWeight)
{
    QLineEdit* weekly = Focused("edPS");
    weekly->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("84\r\n[Patient]\nSexe=10"));
    QTest::keyClick(weekly, Qt::Key_V, Qt::ControlModifier);
    // Line breaks are taken out and everything else is kept, giving "84[Patient]Sexe=10", 18
    // characters, with the cursor after the last one.
    EXPECT_EQ(weekly->text(), "84[Patient]Sexe=10");
    EXPECT_EQ(weekly->cursorPosition(), weekly->text().size());
}

TEST_F(KeyFilters, StoredTextBeyondTheLimitStillLimitsTyping)
{
    SetText("edAge", "12345"); // as a hand-edited file may hold it; the age takes 3 typed characters
    QLineEdit* age = Focused("edAge");
    // Selects "34", so typing 7 would make "1275", four characters; the limit refuses it even
    // though the text gets shorter.
    age->setSelection(2, 2);
    QTest::keyClick(age, Qt::Key_7);
    EXPECT_EQ(age->text(), "12345"); // replacing two characters by one still leaves it too long
    age->deselect();
    age->end(false);
    QTest::keyClick(age, Qt::Key_Backspace);
    EXPECT_EQ(age->text(), "1234"); // deleting is always allowed
    QTest::keyClick(age, Qt::Key_9);
    EXPECT_EQ(age->text(), "1234");
    // After select-all, "4" replaces everything, then "1" and "2" fit, and "3" would be a fourth
    // character, so the result is "412".
    age->selectAll();
    QTest::keyClicks(age, "4123");
    EXPECT_EQ(age->text(), "412");
}

TEST_F(KeyFilters, EnterInInitialWeightComputesAndMovesToWeeklyWeight)
{
    SetText("edAge", "30");
    SetText("edTaille", "1,2");
    QLineEdit* weight = Focused("edPInitial");
    weight->clear();
    QTest::keyClicks(weight, "40");
    // Enter here runs the initial-status computation on age 30, height 1,2 and weight 40, then
    // moves the focus to the weekly weight.
    QTest::keyClick(weight, Qt::Key_Return);
    EXPECT_EQ(Text("edPMax"), "35");
    EXPECT_EQ(Text("edObjectif"), "- 5");
    EXPECT_EQ(QApplication::focusWidget(), Field("edPS"));
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('|').toStdString();
}

TEST_F(KeyFilters, FailedInitialStatusKeepsTheFocusInInitialWeight)
{
    SetText("edAge", "");
    QLineEdit* weight = Focused("edPInitial");
    const auto before = Snapshot();
    // The keypad's Enter counts as Return. The empty age fails the integer conversion, and the
    // snapshot proves that nothing changed and the focus did not move.
    QTest::keyClick(weight, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialogs.Errors(), QStringList{"'' n'est pas une valeur entière correcte."});
    EXPECT_EQ(QApplication::focusWidget(), weight);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(KeyFilters, EnterInAgeOrHeightDoesNothing)
{
    const auto before = Snapshot();
    QTest::keyClick(Focused("edAge"), Qt::Key_Return);
    QTest::keyClick(Focused("edTaille"), Qt::Key_Return);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(dialogs.Errors().isEmpty());
    // Focus stays where the second Enter left it; neither field chains to another.
    EXPECT_EQ(QApplication::focusWidget(), Field("edTaille"));
}

TEST_F(KeyFilters, EnterInWeeklyWeightEvaluatesEachTimeAndKeepsTheFocus)
{
    QLineEdit* weekly = Focused("edPS");
    weekly->clear();
    QTest::keyClicks(weekly, "84");
    // Each Enter evaluates again and shifts the history. The stored 84 moves up to row 7, and two
    // new rows with weight 84 and difference -1 (84 against the initial 85) follow it.
    QTest::keyClick(weekly, Qt::Key_Return);
    QTest::keyClick(weekly, Qt::Key_Return);
    EXPECT_EQ(Text("edPC"), "16,6666666666667");
    const QString row = Field<QDateEdit>("DateEdit1")->text() + "|84|-1";
    EXPECT_EQ(History().mid(6), QStringList({"?|84|0", row, row}));
    EXPECT_EQ(QApplication::focusWidget(), weekly);

    // The field keeps "84" after evaluating, so the new keys append to it and the next evaluation
    // reads "84abc".
    QTest::keyClicks(weekly, "abc");
    QTest::keyClick(weekly, Qt::Key_Return);
    EXPECT_EQ(dialogs.Errors(), QStringList{"'84abc' n'est pas une valeur en virgule flottante correcte."});
}

} // namespace
