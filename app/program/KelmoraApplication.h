#pragma once
// The application object: title, French Qt dialogs, and the last line of the error
// convention: a program error that no handler entry caught is still shown in the
// error box, and the program goes on.

#include <QApplication>

class Dialogs;

class KelmoraApplication : public QApplication {
public:
    KelmoraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The dialogs that show errors caught here.
    void SetDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

private:
    Dialogs* dialogs_ = nullptr;
};
