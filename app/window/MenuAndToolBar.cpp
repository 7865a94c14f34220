/*
 * Builds the main window's menu bar and tool bar from tables. One QAction is made per command and
 * kept in a map under its menu item name. The menus and the tool bar then refer to commands only
 * by those names, so a menu item and its tool button share one action and one handler. A triggered
 * action passes its handler to the caller's run function instead of calling it. The names in the
 * lists must match the commands table exactly, since map::at throws on a missing one.
 */
#include "MenuAndToolBar.h"

#include "FlatToolBarStyle.h"
#include "KelmoraResources.h"
#include "TForm1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The order of this table fixes only the order in which the actions are made; the menu and tool
// bar lists give their positions.
struct CommandSpec {
    const char* menuItem;   // objectName of the action, the menu item's name
    const char* toolButton; // objectName of its tool button, or null
    QString caption;        // menu caption with its access key
    QString hint;           // tool button hint
    int image;              // tool bar picture, -1 for none
    CommandHandler handler;
};

// A menu's entries and the tool bar's buttons: a command's menu item name, or null for a separator.
struct MenuSpec {
    const char* name;
    QString caption;
    std::vector<const char*> items;
    // One name per null entry in items, used in order; Edition has no nulls and so none.
    std::vector<const char*> separators;
};

// Tool buttons are fixed at 23 by 22 pixels, and separators at 8 pixels wide.
constexpr int kButtonWidth = 23;
constexpr int kSeparatorWidth = 8;

} // namespace

void BuildMenuAndToolBar(TForm1& window, QWidget& toolBarBand, std::function<void(CommandHandler)> run)
{
    const CommandSpec commands[] = {
        {"Nouvellesurveillance1", "tlbtnNouveau", QStringLiteral("&Nouvelle surveillance"),
         QStringLiteral("Réinitialiser les données."), 0, &TForm1::tlbtnNouveauClick},
        {"Nouveauutilisateur1", "tlbtnUtilisateur", QStringLiteral("Nouveau &utilisateur"),
         QStringLiteral("Enregistrer l'utilisateur."), 6, &TForm1::tlbtnUtilisateurClick},
        {"raitementdesdonnes1", "tlbtnDonnees", QStringLiteral("Traitement des &données"),
         QStringLiteral("Calculer les données."), 1, &TForm1::tlbtnDonneesClick},
        {"raitementdelapese1", "tlbtnPesee", QStringLiteral("Traitement de la &pesée"),
         QStringLiteral("Calculer la pesée."), 9, &TForm1::tlbtnPeseeClick},
        {"racerlacourbe1", "tlbtnCourbe", QStringLiteral("&Tracer la courbe de suivi"),
         QStringLiteral("Construire la courbe des données."), 2, &TForm1::tlbtnCourbeClick},
        {"Toutlhistorique1", nullptr, QStringLiteral("Tout l'&historique..."), QString(), -1,
         &TForm1::Toutlhistorique1Click},
        {"Imprimerlegraphique1", "tlbtnImprimerCourbe", QStringLiteral("&Imprimer le graphique"),
         QStringLiteral("Imprimer la courbe des données."), 5, &TForm1::tlbtnImprimerCourbeClick},
        {"Quitter1", "tlbtnQuitter", QStringLiteral("&Quitter"), QStringLiteral("Quitter l'application."), 8,
         &TForm1::tlbtnQuitterClick},
        {"Copierlesdonnes1", "tlbtnCopierDonnees", QStringLiteral("Copier les &données"),
         QStringLiteral("Copier les données vers le presse-papier."), 3, &TForm1::tlbtnCopierDonneesClick},
        {"Copierlacourbe1", "tlbtnCopierCourbe", QStringLiteral("Copier la &courbe"),
         QStringLiteral("Copier la courbe vers le presse-papier."), 4, &TForm1::tlbtnCopierCourbeClick},
        {"Rubriquesdelaide1", "tlbtnAide", QStringLiteral("&Rubriques de l'aide..."),
         QStringLiteral("Aide de l'application."), 7, &TForm1::tlbtnAideClick},
        {"Aproposde1", nullptr, QStringLiteral("A &propos de..."), QString(), -1, &TForm1::Aproposde1Click},
    };

    std::map<QString, QAction*> actions;
    for (const CommandSpec& command : commands) {
        auto* action = new QAction(command.caption, &window);
        action->setObjectName(QLatin1String(command.menuItem));
        if (command.image >= 0)
            action->setIcon(ToolBarIcon(command.image));
        // A command without a hint gets its caption without the access-key marker as tooltip, so «
        // Tout l'&historique... » gives « Tout l'historique... ».
        action->setToolTip(command.hint.isEmpty() ? QString(command.caption).remove(QLatin1Char('&')) : command.hint);
        // Icons show on the tool bar only; menu items stay text.
        action->setIconVisibleInMenu(false);
        // The handler is copied out so the lambda holds its own copy rather than a reference into
        // the local table, which ends with this function.
        const auto handler = command.handler;
        // run is captured by value, so each action keeps its own copy after this function returns.
        QObject::connect(action, &QAction::triggered, &window, [run, handler] { run(handler); });
        actions[QLatin1String(command.menuItem)] = action;
    }

    // Main menu: null entries are separators, named in `separatorNames` in order.
    const MenuSpec menus[] = {
        {"Fichier1", QStringLiteral("&Fichier"),
         {"Nouvellesurveillance1", "Nouveauutilisateur1", nullptr, "raitementdesdonnes1", "raitementdelapese1",
          "racerlacourbe1", "Toutlhistorique1", nullptr, "Imprimerlegraphique1", nullptr, "Quitter1"},
         {"N1", "N2", "N3"}},
        {"Edition1", QStringLiteral("&Edition"), {"Copierlesdonnes1", "Copierlacourbe1"}, {}},
        {"aide1", QStringLiteral("&Aide"), {"Rubriquesdelaide1", nullptr, "Aproposde1"}, {"N4"}},
    };
    auto* menuBar = new QMenuBar(&window);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuSpec& entry : menus) {
        QMenu* menu = menuBar->addMenu(entry.caption);
        menu->setObjectName(QLatin1String(entry.name));
        // Walks the separator names alongside the items, so Fichier's three nulls take N1, N2 and
        // N3 in order.
        auto separatorName = entry.separators.begin();
        for (const char* item : entry.items) {
            if (item)
                menu->addAction(actions.at(QLatin1String(item)));
            else
                menu->addSeparator()->setObjectName(QLatin1String(*separatorName++));
        }
    }
    window.setMenuBar(menuBar);

    // Tool bar, left to right: null entries are separators, named in order.
    const char* const toolBarItems[] = {
        "Nouvellesurveillance1", nullptr, "raitementdesdonnes1", "raitementdelapese1", nullptr,
        "racerlacourbe1", nullptr, "Copierlesdonnes1", "Copierlacourbe1", nullptr,
        "Imprimerlegraphique1", nullptr, "Nouveauutilisateur1", nullptr, "Rubriquesdelaide1", "Quitter1",
    };
    // Six names for the six nulls in toolBarItems, taken left to right.
    const char* const separatorNames[] = {"ToolButton16", "ToolButton3", "ToolButton5", "ToolButton8",
                                          "ToolButton10", "ToolButton12"};
    // The tool bar is a child of toolBarBand, and its place is set by hand at the end.
    auto* toolBar = new QToolBar(&toolBarBand);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    // No focus for the bar or its buttons, so Tab never stops on them; the menu items reach the
    // same actions.
    toolBar->setFocusPolicy(Qt::NoFocus);
    toolBar->setContentsMargins(0, 0, 0, 0);
    FlatToolBarStyle::Install(toolBar);
    std::size_t separator = 0;
    for (const char* item : toolBarItems) {
        if (!item) {
            QAction* gap = toolBar->addSeparator();
            // The separator's widget is what gets the name and the fixed width.
            QWidget* widget = toolBar->widgetForAction(gap);
            widget->setObjectName(QLatin1String(separatorNames[separator++]));
            widget->setFixedWidth(kSeparatorWidth);
            continue;
        }
        QAction* action = actions.at(QLatin1String(item));
        toolBar->addAction(action);
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        // Looks the command up again by name for its tool button name and hint. Every name in
        // toolBarItems has a toolButton in commands, so command->toolButton is set.
        const auto command = std::find_if(std::begin(commands), std::end(commands),
                                       [item](const CommandSpec& c) { return qstrcmp(c.menuItem, item) == 0; });
        button->setObjectName(QLatin1String(command->toolButton));
        button->setFixedSize(kButtonWidth, 22);
        button->setFocusPolicy(Qt::NoFocus);
        // The hint also names the button to screen readers.
        button->setAccessibleName(command->hint);
    }
    // Placed at 11, 2 inside the band, at its natural width and the buttons' height of 22.
    toolBar->setGeometry(11, 2, toolBar->sizeHint().width(), 22);
}
