// Program entry: the application object, its title, the main window, the message loop.

#include "Errors.h"
#include "KelmoraApplication.h"
#include "ProgramLocation.h"
#include "SignalSetup.h"
#include "TForm1.h"

#include <QFileInfo>
#include <QScreen>

int main(int argc, char** argv)
{
    SetUpProgramSignals();
    KelmoraApplication app(argc, argv);
    QtDialogs dialogs;
    app.SetDialogs(&dialogs);

    QString program;
    try {
        program = ProgramFilePath();
    } catch (const KelmoraError& error) {
        dialogs.Error(error.message());
        return 1;
    }
    const QString helpFile = QFileInfo(program).absolutePath() + QStringLiteral("/Kelmora.html");
    auto* form = new TForm1({SettingsFileOf(program), &dialogs, helpFile});
    form->setAttribute(Qt::WA_DeleteOnClose);
    dialogs.setParent(form);
    form->move(form->screen()->availableGeometry().center() - form->frameGeometry().center());
    form->show();
    return app.exec();
}
