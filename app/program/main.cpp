// Program entry: the application object, its title, the patient file's lock, the main window,
// the message loop, and the ends of a run that do not come from the window (signals, the end
// of the desktop session).

#include "Errors.h"
#include "KelmoraApplication.h"
#include "PatientFileLock.h"
#include "ProgramLocation.h"
#include "ShownPath.h"
#include "ShutdownSignals.h"
#include "SignalSetup.h"
#include "SingleInstance.h"
#include "TForm1.h"

#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>

#include <utility>

namespace {

QString AlreadyOpenText(const QString& settingsFile)
{
    return QStringLiteral("Kelmora est déjà ouvert pour ce patient (%1). Utilisez la fenêtre déjà "
                          "ouverte : ce second lancement s'arrête sans rien enregistrer.")
        .arg(ShownPath(settingsFile));
}

// Dismisses every open modal dialog, so that the nested loops end and a close can run at the
// main loop's level.
void DismissModalDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && dialog->isModal())
            dialog->reject();
    }
}

} // namespace

int main(int argc, char** argv)
{
    SetUpProgramSignals();
    CatchShutdownSignals();
    KelmoraApplication app(argc, argv);
    QtDialogs dialogs;
    app.SetDialogs(&dialogs);

    // A signal ends the run as a close does, with nobody to answer a box. Before the window
    // exists, the window is closed as soon as it is made.
    QPointer<TForm1> form;
    bool endRequested = false;
    ShutdownSignalNotifier signalNotifier([&app, &form, &endRequested](int) {
        if (std::exchange(endRequested, true))
            return;
        if (form)
            form->BeUnattended();
        DismissModalDialogs();
        QMetaObject::invokeMethod(
            &app, [&form] { if (form) form->close(); }, Qt::QueuedConnection);
    });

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
        if (!endRequested)
            dialogs.Information(kApplicationTitle, AlreadyOpenText(settingsFile));
        return 1;
    }
    RunningInstance running(settingsFile);

    const QString helpFile = QFileInfo(program).absolutePath() + QStringLiteral("/Kelmora.html");
    form = new TForm1({settingsFile, &dialogs, helpFile});
    form->setAttribute(Qt::WA_DeleteOnClose);
    dialogs.setParent(form);
    running.SetWindow(form);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, form,
                     [&form](QSessionManager&) { form->SaveUnattended(); });
    if (endRequested) {
        form->BeUnattended();
        form->close();
        return 0;
    }
    form->move(form->screen()->availableGeometry().center() - form->frameGeometry().center());
    form->show();
    return app.exec();
}
