// Program entry: the application object, its title, the main window, the message loop.

#include "KelmoraApplication.h"
#include "TForm1.h"

#include <QFileInfo>
#include <QScreen>

namespace {

// The running program's path with its extension replaced by ".ini".
QString SettingsFilePath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".ini");
}

} // namespace

int main(int argc, char** argv)
{
    KelmoraApplication app(argc, argv);
    QtDialogs dialogs;
    app.SetDialogs(&dialogs);

    const QString helpFile = QCoreApplication::applicationDirPath() + QStringLiteral("/Kelmora.html");
    auto* form = new TForm1({SettingsFilePath(), &dialogs, helpFile});
    form->setAttribute(Qt::WA_DeleteOnClose);
    dialogs.setParent(form);
    form->move(form->screen()->availableGeometry().center() - form->frameGeometry().center());
    form->show();
    return app.exec();
}
