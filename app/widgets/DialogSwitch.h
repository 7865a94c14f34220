#pragma once
// Who answers the program's dialogs, decided in one place: while somebody is at the window,
// the attended dialogs (the real boxes, or a test's scripted ones); once the run ends with
// nobody there (a signal, the end of the desktop session), the dialogs on standard error,
// which write each message as one line and take every question's cancel answer. The window,
// the chart and the application all show their dialogs through the switch.

#include "Dialogs.h"
#include "StandardErrorDialogs.h"

class DialogSwitch : public Dialogs {
public:
    explicit DialogSwitch(Dialogs& attended) : attended_(attended) {}

    // From now on, for the rest of the run, nobody answers.
    void BeUnattended() { unattended_ = true; }
    bool Unattended() const { return unattended_; }

    // Nobody answers while it lives (a save asked by the session manager); then the switch is
    // back as it was.
    class UnattendedWhile {
    public:
        explicit UnattendedWhile(DialogSwitch& dialogs) : dialogs_(dialogs), before_(dialogs.unattended_)
        {
            dialogs_.unattended_ = true;
        }
        ~UnattendedWhile() { dialogs_.unattended_ = before_; }
        UnattendedWhile(const UnattendedWhile&) = delete;
        UnattendedWhile& operator=(const UnattendedWhile&) = delete;

    private:
        DialogSwitch& dialogs_;
        bool before_;
    };

    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void ShowMessage(const QString& text) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                     int maxLength) override;
    void Information(const QString& caption, const QString& text) override;
    void Error(const QString& message) override;
    bool Question(const QString& caption, const QString& text) override;
    bool PrintDialog(QPrinter& printer) override;

private:
    Dialogs& Answering() { return unattended_ ? static_cast<Dialogs&>(standardError_) : attended_; }

    Dialogs& attended_;
    StandardErrorDialogs standardError_;
    bool unattended_ = false;
};
