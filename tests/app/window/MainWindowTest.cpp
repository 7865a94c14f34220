// The main window's start, focus rules and closing, on a real window with scripted dialogs.

#include "FormFixture.h"
#include "NoPermissionOverride.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <unistd.h>

namespace {

using MainWindowTest = FormFixture;

// A woman patient with her initial status done and one weigh-in in the history.
const QByteArray kStoredPatient =
    SettingsFile(StatusDone(QStringLiteral("10")),
                 {"0", "0", "0", "0", "0", "0", "0", "0", "85"});

TEST_F(MainWindowTest, FirstStartAsksTheNameAndCreatesTheFile)
{
    // The scripted input box answers the first name prompt with this name; no settings are written
    // first, so the window starts without a stored file and must ask.
    dialogs.inputBoxAnswers = {QStringLiteral("Marie Dupont")};
    Create();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "InputBox");
    EXPECT_EQ(dialogs.shown[0].caption, "Suivi du poids de...");
    EXPECT_EQ(dialogs.shown[0].text, "Entrez votre nom :");
    // The name prompt limits its input to 255 characters.
    EXPECT_EQ(dialogs.lastMaxLength, 255);
    EXPECT_EQ(form->windowTitle(), "Kelmora 1.0 - Suivi du poids de Marie Dupont");
    EXPECT_EQ(StoredText("edNom"), "Marie Dupont");
    // No file: the stored fields are empty, not their initial texts; "Homme" stays checked.
    EXPECT_EQ(Text("edTaille"), "");
    EXPECT_EQ(Text("aledDate1"), "");
    EXPECT_TRUE(Field<QRadioButton>("RadioButton2")->isChecked());
}

TEST_F(MainWindowTest, CaptionShowsTheNameAsTyped)
{
    // The name holds the "[*]" mark several times, at the start of a word and run together, so no
    // placement of it is taken as the mark.
    dialogs.inputBoxAnswers = {QStringLiteral("Jean [*] [*][*]")};
    CreateShown();
    // "[*]" is Qt's mark for unsaved changes; the name keeps it as it is.
    EXPECT_EQ(form->windowHandle()->title(), "Kelmora 1.0 - Suivi du poids de Jean [*] [*][*]");
}

TEST_F(MainWindowTest, CancelledNameLeavesItEmptyAndAsksAgainNextStart)
{
    // An empty optional stands for the user cancelling the input box.
    dialogs.inputBoxAnswers = {std::nullopt};
    Create();
    EXPECT_EQ(form->windowTitle(), "Kelmora 1.0 - Suivi du poids de ");
    EXPECT_EQ(StoredText("edNom"), "");

    // The form is destroyed and the recorded dialogs cleared before the second start, so the count
    // below sees only that start's prompt; one prompt there shows that the empty name is treated
    // as no name.
    form.reset();
    dialogs.shown.clear();
    Create();
    EXPECT_EQ(dialogs.TextsOf("InputBox").size(), 1);
}

TEST_F(MainWindowTest, StoredWomanStartsWithFemmeAndNoError)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    EXPECT_TRUE(Field<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_FALSE(Field<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_TRUE(dialogs.TextsOf("InputBox").isEmpty());
    // On failure, the error texts are printed joined by '|'.
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('|').toStdString();
    EXPECT_EQ(form->windowTitle(), "Kelmora 1.0 - Suivi du poids de Marie");
    EXPECT_EQ(Text("edAge"), "40");
}

TEST_F(MainWindowTest, TodayInTheDateFieldAndWindowOfFixedSize)
{
    WriteSettings(kStoredPatient);
    Create();
    EXPECT_EQ(Field<QDateEdit>("DateEdit1")->date(), QDate::currentDate());
    // Equal minimum and maximum sizes keep the window from being resized; the maximize button is
    // dropped while minimize stays.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(MainWindowTest, FocusGoesToAgeWhenEmptyElseToWeeklyWeight)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    // With the age stored, focus starts in the weekly weight field.
    EXPECT_EQ(QApplication::focusWidget(), Field("edPS"));

    auto* tabs = Field<QTabWidget>("PageControl1");
    // Leaving the first tab and coming back runs the focus choice again; age is emptied in
    // between, so focus must now land on age.
    tabs->setCurrentIndex(1);
    Field("edAge")->setText(QString());
    tabs->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), Field("edAge"));
}

TEST_F(MainWindowTest, ClickOnASexButtonMovesTheFocusToAge)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    // A real mouse click, not setChecked, so the handler that moves the focus runs.
    QTest::mouseClick(Field<QRadioButton>("RadioButton2"), Qt::LeftButton);
    EXPECT_TRUE(Field<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Field("edAge"));
}

TEST_F(MainWindowTest, LeavingTheDateFieldAlwaysEndsInWeeklyWeight)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    auto* date = Field<QDateEdit>("DateEdit1");
    date->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(date->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // qWaitFor keeps processing events until the focus reaches edPS, so a focus change that is
    // posted rather than made at once is still seen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Field("edPS"); }));

    date->setFocus(Qt::TabFocusReason);
    // Leaving by mouse to another field, not by Tab, must still end in the weekly weight field.
    Field("edPC")->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Field("edPS"); }));
}

TEST_F(MainWindowTest, TabOrderOfTheFirstTab)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    // Tabbing starts from the checked Femme button, and the next five focus holders are recorded.
    Field<QRadioButton>("RadioButton1")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Only the checked sex button is a tab stop; the status fields are passed by.
    EXPECT_EQ(visited, QStringList({"edAge", "edTaille", "edPInitial", "edPS", "edPP"}));
}

TEST_F(MainWindowTest, TabIntoAFieldSelectsItSoTypingReplacesIt)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    Field("edAge")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Field("edTaille"));
    // Tabbing into edTaille selected its old text, so the typed keys replace it; the typed '.'
    // shows as ','.
    QTest::keyClicks(Field("edTaille"), QStringLiteral("1.68"));
    EXPECT_EQ(Text("edTaille"), "1,68");
}

TEST_F(MainWindowTest, CloseSavesTheFields)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    Field("edAge")->setText(QStringLiteral("41"));
    // close() returns true only if the close was accepted, and the edited age is then in the
    // stored file.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(StoredText("edAge"), "41");
}

TEST_F(MainWindowTest, FailedSaveAtCloseShowsThePathAndKeepsTheWindowOpen)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    // A file in a folder that does not exist: no save can create it.
    const QString blocked = dir.filePath(QStringLiteral("absent/kelmora.ini"));
    // The form is recreated on the blocked path, and the dialogs are cleared so only those shown
    // at close are counted.
    Create(blocked);
    dialogs.shown.clear();

    // The first failed close refuses to close and reports the path once.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.Errors(), QStringList{"Impossible d'écrire dans " + blocked + "."});
    // Each further close tries again; failing, it asks whether to quit without saving ("Non").
    EXPECT_FALSE(form->close());
    // The second close adds no error and asks a question instead; the scripted answer keeps the
    // window open.
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_EQ(dialogs.TextsOf(QStringLiteral("Question")),
              QStringList{"L'enregistrement dans " + blocked + " a échoué. Quitter sans enregistrer ?"});
}

TEST_F(MainWindowTest, FailedSaveInAReadOnlyFolderLeavesTheOldFileIntact)
{
    WriteSettings(kStoredPatient);
    CreateShown();
    // The file read-only too: a writable one would be written in place.
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        const NoPermissionOverride asAUser; // root, as CI runs, would write anyway
        Field("edAge")->setText(QStringLiteral("99"));
        EXPECT_FALSE(form->close());
    }
    // Rights are given back before the checks; the stored bytes must still equal kStoredPatient,
    // so the failed save left no partial write.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadSettings(), kStoredPatient);
    EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(MainWindowTest, FailedSaveAfterTheNamePromptKeepsTheFirstCaption)
{
    const QString blocked = dir.filePath(QStringLiteral("blocked.ini"));
    // A folder sits at the settings path, so no file can be written there.
    ASSERT_TRUE(QDir().mkdir(blocked));
    dialogs.inputBoxAnswers = {QStringLiteral("Paul")};
    Create(blocked);
    // The caption says "Surveillance" and shows no name: after the save fails, the name typed at
    // the prompt does not reach the caption.
    EXPECT_EQ(form->windowTitle(), "Kelmora 1.0 - Surveillance du poids de ");
    EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(MainWindowTest, FirstActivationReloadsOnceAndNeverAgain)
{
    WriteSettings(kStoredPatient);
    Create();
    // The file is changed after the form is created but before it is shown, so age 50 can only
    // come from a reload at the first activation.
    PatientFile changed = PatientFile::FromBytes(kStoredPatient);
    changed.texts["edAge"] = QStringLiteral("50");
    WriteSettings(changed.Bytes());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(Text("edAge"), "50");

    // A value typed after the first activation must survive another window taking and giving back
    // the focus, which proves there is no second reload.
    Field("edAge")->setText(QStringLiteral("60"));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(Text("edAge"), "60");
}

} // namespace
