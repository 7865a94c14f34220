// The menu, the tool bar and the shell's own commands on the real window.

#include "FormFixture.h"
#include "ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "DraventoGraph.h"

using Dravento::TDraventoGraph;

namespace {

// The fixture gives the window (form), the scripted dialogs (dialogs) and the settings file
// helpers.
class CommandsTest : public FormFixture {
protected:
    void SetUp() override
    {
        // Settings with the status done at "10" and nine weights 81 to 89 are written before the
        // window is created, so it starts from them.
        WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), {"81", "82", "83", "84", "85", "86", "87", "88", "89"}));
        CreateShown();
    }
    // Null when no action has that object name, which the button test asserts against.
    QAction* Action(const char* name) const { return form->findChild<QAction*>(QLatin1String(name)); }
};

TEST_F(CommandsTest, EachToolButtonRunsTheActionOfItsMenuItem)
{
    // Each tool button's object name beside the object name of the menu item it must share an
    // action with.
    const std::pair<const char*, const char*> pairs[] = {
        {"tlbtnNouveau", "Nouvellesurveillance1"},    {"tlbtnUtilisateur", "Nouveauutilisateur1"},
        {"tlbtnDonnees", "raitementdesdonnes1"},      {"tlbtnPesee", "raitementdelapese1"},
        {"tlbtnCourbe", "racerlacourbe1"},            {"tlbtnImprimerCourbe", "Imprimerlegraphique1"},
        {"tlbtnQuitter", "Quitter1"},                 {"tlbtnCopierDonnees", "Copierlesdonnes1"},
        {"tlbtnCopierCourbe", "Copierlacourbe1"},     {"tlbtnAide", "Rubriquesdelaide1"},
    };
    for (const auto& [button, item] : pairs) {
        auto* tool = form->findChild<QToolButton*>(QLatin1String(button));
        ASSERT_NE(tool, nullptr) << button;
        ASSERT_NE(Action(item), nullptr) << item;
        // The button's default action is the menu item's own action, so both run the same code and
        // the button follows its enabled state.
        EXPECT_EQ(tool->defaultAction(), Action(item)) << button;
        EXPECT_TRUE(Action(item)->isEnabled()) << item;
        EXPECT_EQ(tool->width(), 23) << button;
    }
    EXPECT_EQ(form->findChild<QToolButton*>("tlbtnNouveau")->toolTip(), "Réinitialiser les données.");
    EXPECT_EQ(Action("Aproposde1")->text(), "A &propos de...");
}

TEST_F(CommandsTest, MenusHoldTheirItemsInOrder)
{
    QStringList captions;
    // Each top-level menu's caption, then its items in order, separators written "-".
    for (QAction* menu : form->menuBar()->actions()) {
        captions << menu->text();
        for (QAction* item : menu->menu()->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    EXPECT_EQ(captions, QStringList({"&Fichier", "&Nouvelle surveillance", "Nouveau &utilisateur", "-",
                                     "Traitement des &données", "Traitement de la &pesée",
                                     "&Tracer la courbe de suivi", "-", "&Imprimer le graphique", "-", "&Quitter",
                                     "&Edition", "Copier les &données", "Copier la &courbe", "&Aide",
                                     "&Rubriques de l'aide...", "-", "A &propos de..."}));
}

TEST_F(CommandsTest, ResetFromTheCurveTabClearsEverythingButSavesNothing)
{
    // The settings bytes before the reset, to show it writes nothing.
    const QByteArray before = ReadSettings();
    auto* tabs = Field<QTabWidget>("PageControl1");
    // The curve tab is current, so the reset must bring back the first tab.
    tabs->setCurrentIndex(1);
    Action("Nouvellesurveillance1")->trigger();

    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Text("edAge"), "");
    for (const char* name : {"edTaille", "edPInitial", "edMB", "edIMC", "edPMin", "edPMax", "edMediane",
                             "edObjectif", "edPS", "edPP", "edPC", "aledPesee1", "aledRR9"})
        EXPECT_EQ(Text(name), "0") << name;
    EXPECT_EQ(Text("edNom"), "");
    EXPECT_EQ(Text("aledDate5"), "?");
    EXPECT_TRUE(Field<QRadioButton>("RadioButton1")->isChecked()); // the sex stays
    auto* graph = form->findChild<TDraventoGraph*>(QStringLiteral("DraventoGraph1"));
    // Series 1 to 3, points 1 to 9: every value on the graph is cleared.
    for (int s = 1; s <= 3; ++s) {
        for (int p = 1; p <= 9; ++p)
            EXPECT_EQ(graph->Value(s, p), 0.0);
    }
    EXPECT_EQ(graph->Data().Header.Text(), "");
    // The reset leaves the focus in the age field.
    EXPECT_EQ(QApplication::focusWidget(), Field("edAge"));
    EXPECT_EQ(ReadSettings(), before);
    EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(CommandsTest, NewUserSavesTheNameTellsToRestartAndCloses)
{
    dialogs.inputBoxAnswers = {QStringLiteral("Paul")};
    Action("Nouveauutilisateur1")->trigger();
    EXPECT_EQ(StoredText("edNom"), "Paul");
    EXPECT_EQ(dialogs.TextsOf("Information"),
              QStringList{"Relancez le logiciel\npour prendre en compte les modifications !"});
    EXPECT_EQ(dialogs.shown.back().caption, "Information");
    EXPECT_FALSE(form->isVisible());
    // The caption keeps the old name: the new one shows only after a restart.
    EXPECT_EQ(form->windowTitle(), "Kelmora 1.0 - Suivi du poids de Marie"); // caption unchanged
}

TEST_F(CommandsTest, NewUserCancelledStoresAnEmptyName)
{
    // nullopt stands for Cancel: the stored name becomes empty and the window still closes.
    dialogs.inputBoxAnswers = {std::nullopt};
    Action("Nouveauutilisateur1")->trigger();
    EXPECT_EQ(StoredText("edNom"), "");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(CommandsTest, NewUserWhoseSaveFailsKeepsTheWindowWithTheNewName)
{
    // The "absent" folder does not exist, so saving to this path fails.
    const QString blocked = dir.filePath(QStringLiteral("absent/kelmora.ini")); // no save can create it
    Create(blocked);
    form->show();
    // Anything shown while creating the window is cleared, so only the command's dialogs are
    // counted.
    dialogs.shown.clear();
    dialogs.inputBoxAnswers = {QStringLiteral("Paul")};
    Action("Nouveauutilisateur1")->trigger();
    // A failed save shows one error and no restart message, and the window stays open.
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.TextsOf("Information").isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Text("edNom"), "Paul");
}

TEST_F(CommandsTest, QuitSavesAndCloses)
{
    // Age typed just before Quit is found in the stored settings afterwards.
    Field("edAge")->setText(QStringLiteral("52"));
    Action("Quitter1")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(StoredText("edAge"), "52");
}

TEST_F(CommandsTest, HelpOpensAWindowOfItsOwnThatTheEndOfTheProgramCloses)
{
    Action("Rubriquesdelaide1")->trigger();
    QWidget* help = nullptr;
    // The help window is found as a visible top-level widget, other than the form, whose object
    // name contains "Help".
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != form.get() && w->isVisible() && w->objectName().contains(QStringLiteral("Help")))
            help = w;
    }
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), nullptr);
    QPointer<QWidget> watched(help);
    // Destroying the form must delete or hide the help window it opened.
    form.reset();
    EXPECT_TRUE(watched.isNull() || !watched->isVisible());
}

TEST_F(CommandsTest, AboutShowsTheAboutDialogModally)
{
    QString caption;
    // Set before the trigger, since the about dialog blocks in its own loop until closed.
    WhenModalShown([&caption](QWidget* modal) {
        caption = modal->windowTitle();
        modal->close();
    });
    Action("Aproposde1")->trigger();
    EXPECT_EQ(caption, "A propos de...");
}

} // namespace
