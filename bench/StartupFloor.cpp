// The floor of the start-up benchmark: a plain Qt widget program with Kelmora's main window's
// size and the same number of widgets of each kind, shown the same way, doing nothing else.
// Kinds are Qt classes (a class of Kelmora's counts as the Qt class it derives from); the
// floor makes each kind it knows (labels, line edits, radio buttons, group boxes, tabs, menus,
// tool and status bars, date fields, text memos...) with a short text where the kind shows
// one, so that it pays for the same fonts, styles and text layout. Widgets that Qt makes
// inside others (a tab widget's bar, a date field's line edit) count toward their kind; what
// remains is made up with plain widgets.
//   startup_floor <width> <height> <Kind>=<count>...

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

int CountOf(const QMainWindow& window, const char* kind)
{
    int count = window.metaObject()->className() == std::string(kind) ? 1 : 0;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (std::string(widget->metaObject()->className()) == kind)
            ++count;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    std::map<std::string, int> wanted;
    int total = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string item = argv[i];
        const auto equals = item.find('=');
        if (equals == std::string::npos)
            return 2;
        wanted[item.substr(0, equals)] = std::atoi(item.c_str() + equals + 1);
        total += wanted[item.substr(0, equals)];
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(width, height);
    auto* tabs = new QTabWidget(&window);
    window.setCentralWidget(tabs);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Saisie"));
    int placed = 0;
    auto place = [&](QWidget* widget) {
        widget->setGeometry((placed % 8) * 70, 4 + (placed / 8) * 24, 66, 22);
        ++placed;
        return widget;
    };
    // Containers first: the widgets they make inside themselves count toward their kinds.
    const std::vector<std::pair<const char*, std::function<void()>>> makers = {
        {"QMenuBar", [&] { window.menuBar()->addMenu(QStringLiteral("&Fichier")); }},
        {"QMenu", [&] { window.menuBar()->addMenu(QStringLiteral("&Aide")); }},
        {"QToolBar", [&] { window.addToolBar(QStringLiteral("Outils")); }},
        {"QToolButton", [&] {
             QList<QToolBar*> bars = window.findChildren<QToolBar*>();
             if (bars.isEmpty())
                 place(new QToolButton(page));
             else
                 bars.front()->addAction(QStringLiteral("Action"));
         }},
        {"QStatusBar", [&] { window.statusBar()->showMessage(QStringLiteral("Prêt")); }},
        {"QTabWidget", [&] { place(new QTabWidget(page)); }},
        {"QGroupBox", [&] { place(new QGroupBox(QStringLiteral("Groupe"), page)); }},
        {"QDateEdit", [&] { place(new QDateEdit(QDate(2026, 3, 11), page)); }},
        {"QPlainTextEdit", [&] { place(new QPlainTextEdit(QStringLiteral("Texte"), page)); }},
        {"QTextBrowser", [&] { place(new QTextBrowser(page)); }},
        {"QLabel", [&] { place(new QLabel(QStringLiteral("Libellé :"), page)); }},
        {"QLineEdit", [&] { place(new QLineEdit(QStringLiteral("72,5"), page)); }},
        {"QRadioButton", [&] { place(new QRadioButton(QStringLiteral("Choix"), page)); }},
        {"QPushButton", [&] { place(new QPushButton(QStringLiteral("OK"), page)); }},
    };
    for (const auto& [kind, make] : makers) {
        const auto target = wanted.find(kind);
        if (target == wanted.end())
            continue;
        // A maker that adds nothing of its kind is not tried again.
        for (int before = -1, now = CountOf(window, kind); now < target->second && now != before;
             before = now, now = CountOf(window, kind))
            make();
    }
    while (int(window.findChildren<QWidget*>().size()) + 1 < total)
        place(new QWidget(page));
    window.show();
    return app.exec();
}
