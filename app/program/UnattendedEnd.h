#pragma once
// The ends of a run that do not come from the window: a signal (a shutdown, a closed terminal,
// Ctrl+C) closes the window as a close does, with nobody to answer a box, and the end of the
// desktop session saves the patient file first. Either way the dialog switch turns unattended
// and messages go to standard error.

#include "EndSignalPipe.h"

#include <QPointer>

class DialogSwitch;
class QApplication;
class TForm1;

class UnattendedEnd {
public:
    UnattendedEnd(QApplication& app, DialogSwitch& dialogs);

    // The window to close at a signal and to save at the session's end. When a signal came
    // before the window was made, the window is closed at once and false is returned.
    bool Watch(TForm1* form);

private:
    void EndRequested();

    QApplication& app_;
    DialogSwitch& dialogs_;
    QPointer<TForm1> form_;
    bool requested_ = false;
    EndSignalNotifier notifier_;
};
