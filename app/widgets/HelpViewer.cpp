#include "HelpViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kHelpFileProperty = "helpFile";

// Every help window opened and not yet closed by CloseAllHelpWindows; closed ones turn null.
QList<QPointer<QWidget>>& HelpWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

QString MissingFileHtml(const QString& htmlPath)
{
    return QStringLiteral("<h2>Aide indisponible</h2>"
                          "<p>Le fichier d'aide <b>%1</b> est introuvable ou illisible.</p>"
                          "<p>Il doit se trouver dans le dossier du programme, sous le nom "
                          "<b>Kelmora.html</b>. Réinstallez le programme pour le retrouver.</p>")
        .arg(htmlPath.toHtmlEscaped());
}

void LoadHelpFile(QTextBrowser* browser, const QString& htmlPath)
{
    // Checked by opening, so that a file without read permission is told like a missing one
    // rather than shown as an empty page.
    QFile file(htmlPath);
    if (QFileInfo(htmlPath).isFile() && file.open(QIODevice::ReadOnly)) {
        file.close();
        // setSource rather than setHtml: relative links and pictures resolve against the file.
        const QUrl url = QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteFilePath());
        if (browser->source() == url)
            browser->reload(); // setSource ignores the page already shown
        else
            browser->setSource(url);
    } else {
        browser->setHtml(MissingFileHtml(htmlPath));
    }
}

QWidget* OpenWindowFor(const QString& absolutePath)
{
    for (const QPointer<QWidget>& window : std::as_const(HelpWindows())) {
        if (window && window->property(kHelpFileProperty).toString() == absolutePath)
            return window;
    }
    return nullptr;
}

QWidget* NewHelpWindow(const QString& absolutePath)
{
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("HelpWindow"));
    window->setWindowTitle(QStringLiteral("Aide de Kelmora"));
    window->setProperty(kHelpFileProperty, absolutePath);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // An open help window must not keep the program alive once the main window has closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->resize(640, 560);

    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);

    // The keys that close a document window on the desktop; the browser lets them through.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, &QWidget::close);

    HelpWindows().removeAll(QPointer<QWidget>());
    HelpWindows().append(window);
    return window;
}

// Centres `window` on `over`, within the screen that shows `over`.
void CentreOn(QWidget* window, const QWidget& over)
{
    QRect place(QPoint(), window->size());
    place.moveCenter(over.frameGeometry().center());
    const QRect screen = over.screen()->availableGeometry();
    place.moveLeft(std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())));
    place.moveTop(std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - place.height())));
    window->move(place.topLeft());
}

} // namespace

QWidget* ShowHelp(const QString& htmlPath, const QWidget* over)
{
    const QString absolutePath = QFileInfo(htmlPath).absoluteFilePath();
    QWidget* window = OpenWindowFor(absolutePath);
    if (!window) {
        window = NewHelpWindow(absolutePath);
        if (over && over->isVisible())
            CentreOn(window, *over);
    }
    LoadHelpFile(window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")), htmlPath);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CloseAllHelpWindows()
{
    const QList<QPointer<QWidget>> windows = std::exchange(HelpWindows(), {});
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        window->close();
        // Deleted now rather than later: at exit no event loop is left to run a deferred delete.
        delete window.data();
    }
}
