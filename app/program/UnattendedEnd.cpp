/*
 * Turns an end signal into a close of the main window with nobody to answer, and the session's
 * commit-data request into an unattended save. EndRequested acts once: it switches the dialogs to
 * unattended, rejects modal dialogs, then queues the form's close. Watch, called once the form
 * exists, closes it at once if a signal came earlier.
 */
#include "UnattendedEnd.h"

#include "DialogSwitch.h"
#include "TForm1.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>

#include <utility>

namespace {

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

UnattendedEnd::UnattendedEnd(QApplication& app, DialogSwitch& dialogs)
    : app_(app), dialogs_(dialogs), notifier_([this](int) { EndRequested(); })
{
}

void UnattendedEnd::EndRequested()
{
    if (std::exchange(requested_, true))
        return;
    dialogs_.BeUnattended();
    DismissModalDialogs();
    // Queued so the close runs after the rejected dialogs' nested loops return; the guarded
    // pointer skips it when the form is already gone.
    QMetaObject::invokeMethod(
        &app_, [this] { if (form_) form_->close(); }, Qt::QueuedConnection);
}

bool UnattendedEnd::Watch(TForm1* form)
{
    form_ = form;
    QObject::connect(&app_, &QGuiApplication::commitDataRequest, form,
                     [form](QSessionManager&) { form->SaveUnattended(); });
    if (!requested_)
        return true;
    form->close();
    return false;
}
