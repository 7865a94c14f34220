// Program entry: the application object, its title, the dialog switch, the patient file's lock,
// the main window and the message loop; the ends of a run that do not come from the window
// (signals, the end of the desktop session) are UnattendedEnd's.

#include "DialogSwitch.h"
#include "EndSignalPipe.h"
#include "Errors.h"
#include "FileSizeSignal.h"
#include "KelmoraApplication.h"
#include "PatientFileLock.h"
#include "ProgramLocation.h"
#include "SingleInstance.h"
#include "TForm1.h"
#include "UnattendedEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>

namespace {

QString AlreadyOpenText(const QString& settingsFile)
{
    return QStringLiteral("Kelmora est déjà ouvert pour ce patient (%1). Utilisez la fenêtre déjà "
                          "ouverte : ce second lancement s'arrête sans rien enregistrer.")
        .arg(QDir::toNativeSeparators(QFileInfo(settingsFile).absoluteFilePath()));
}

} // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    CatchEndSignals();
    KelmoraApplication app(argc, argv);
    // The real boxes while somebody is at the window, standard error once nobody is.
    QtDialogs boxes;
    DialogSwitch dialogs(boxes);
    app.SetDialogs(&dialogs);
    UnattendedEnd unattendedEnd(app, dialogs);

    QString program;
    try {
        program = ProgramFilePath();
    } catch (const KelmoraError& error) {
        dialogs.Error(error.message());
        return 1;
    }
    const QString settingsFile = SettingsFileOf(program);

    // One run per patient file. Where no lock can be made (a read-only folder), the run goes
    // on without one.
    PatientFileLock lock(settingsFile);
    if (lock.Take() == PatientFileLock::Outcome::HeldElsewhere) {
        RaiseRunningInstance(settingsFile);
        dialogs.Information(kApplicationTitle, AlreadyOpenText(settingsFile));
        return 1;
    }
    RunningInstance running(settingsFile);

    const QString helpFile = QFileInfo(program).absolutePath() + QStringLiteral("/Kelmora.html");
    auto* form = new TForm1({settingsFile, &dialogs, helpFile});
    form->setAttribute(Qt::WA_DeleteOnClose);
    boxes.setParent(form);
    running.SetWindow(form);
    if (!unattendedEnd.Watch(form))
        return 0;
    form->move(form->screen()->availableGeometry().center() - form->frameGeometry().center());
    form->show();
    return app.exec();
}
