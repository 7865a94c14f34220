// Who answers the dialogs: the attended ones until nobody is there, then standard error.

#include "DialogSwitch.h"
#include "ScriptedDialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <string>

namespace {

// Every dialog once, with answers that differ from the unattended ones.
struct Answers {
    bool inputQuery;
    QString inputBox;
    bool question;
    bool print;
};

// Asks every dialog once, in this order: InputQuery, InputBox, Information, Error, ShowMessage,
// Question, PrintDialog; the attended test expects the scripted log in this same order.
Answers AskEverything(DialogSwitch& dialogs)
{
    QString value = QStringLiteral("4");
    // Value-initialised, so every field starts false or empty before its dialog answers.
    Answers answers{};
    answers.inputQuery = dialogs.InputQuery(QStringLiteral("Valeur"), QStringLiteral("Nouvelle valeur"), value);
    // "défaut" is the default text; the unattended test expects it back, so it must differ from
    // the scripted "Paul".
    answers.inputBox = dialogs.InputBox(QStringLiteral("Suivi du poids de..."), QStringLiteral("Entrez votre nom :"),
                                        QStringLiteral("défaut"), 255);
    dialogs.Information(QStringLiteral("Information"), QStringLiteral("Relancez le logiciel\npour voir"));
    dialogs.Error(QStringLiteral("Erreur de test"));
    dialogs.ShowMessage(QStringLiteral("Type inconnu"));
    answers.question = dialogs.Question(QStringLiteral("Kelmora 1.0"), QStringLiteral("Quitter ?"));
    QPrinter printer;
    answers.print = dialogs.PrintDialog(printer);
    return answers;
}

// Each scripted list holds one answer for the single call AskEverything makes of that dialog, and
// each answer differs from what the unattended side gives (false, or InputBox's default), so the
// results show which side answered.
class DialogSwitchTest : public ::testing::Test {
protected:
    DialogSwitchTest()
    {
        scripted.inputQueryAnswers = {QStringLiteral("5")};
        scripted.inputBoxAnswers = {QStringLiteral("Paul")};
        scripted.questionAnswers = {true};
        scripted.printDialogAnswers = {true};
    }
    ScriptedDialogs scripted;
    // Declared after scripted, which it takes at construction; members are built in declaration
    // order, so scripted must come first.
    DialogSwitch dialogs{scripted};
};

TEST_F(DialogSwitchTest, AttendedEveryDialogGoesToTheAttendedOnes)
{
    const Answers answers = AskEverything(dialogs);
    EXPECT_TRUE(answers.inputQuery);
    EXPECT_EQ(answers.inputBox, "Paul");
    EXPECT_TRUE(answers.question);
    EXPECT_TRUE(answers.print);
    QStringList kinds;
    for (const ScriptedDialogs::Shown& shown : scripted.shown)
        kinds << shown.kind;
    EXPECT_EQ(kinds, (QStringList{"InputQuery", "InputBox", "Information", "Error", "ShowMessage", "Question",
                                  "PrintDialog"}));
}

TEST_F(DialogSwitchTest, UnattendedMessagesGoToStandardErrorAndQuestionsTakeTheirCancelAnswer)
{
    dialogs.BeUnattended();
    // The capture must start before the dialogs run; GetCapturedStderr ends it and returns what
    // was written.
    testing::internal::CaptureStderr();
    const Answers answers = AskEverything(dialogs);
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(answers.inputQuery);
    EXPECT_EQ(answers.inputBox, QStringLiteral("défaut"));
    EXPECT_FALSE(answers.question);
    EXPECT_FALSE(answers.print);
    EXPECT_TRUE(scripted.shown.empty());
    // Only Information, Error, ShowMessage and Question write a line, each after "Kelmora 1.0 : "
    // whatever its caption: Information's line break becomes a space and Error's text gains a full
    // stop; InputQuery, InputBox and PrintDialog write nothing.
    EXPECT_EQ(QString::fromLocal8Bit(written), QStringLiteral("Kelmora 1.0 : Relancez le logiciel pour voir\n"
                                                              "Kelmora 1.0 : Erreur de test.\n"
                                                              "Kelmora 1.0 : Type inconnu\n"
                                                              "Kelmora 1.0 : Quitter ?\n"));
    EXPECT_TRUE(dialogs.Unattended());
}

TEST_F(DialogSwitchTest, UnattendedForAWhileComesBackAsItWas)
{
    {
        // While save lives the switch is unattended; its destruction brings back the earlier
        // state.
        const DialogSwitch::UnattendedWhile save(dialogs);
        EXPECT_TRUE(dialogs.Unattended());
        testing::internal::CaptureStderr();
        dialogs.Error(QStringLiteral("Impossible d'écrire"));
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    }
    EXPECT_FALSE(dialogs.Unattended());
    dialogs.Error(QStringLiteral("Montrée"));
    // The attended error box records the text with the same added full stop as the unattended
    // line.
    EXPECT_EQ(scripted.Errors(), QStringList{"Montrée."});

    // Once the run ends unattended, a save in between does not bring the boxes back.
    dialogs.BeUnattended();
    { const DialogSwitch::UnattendedWhile save(dialogs); }
    // The guard restores what it found, and it found unattended.
    EXPECT_TRUE(dialogs.Unattended());
}

} // namespace
