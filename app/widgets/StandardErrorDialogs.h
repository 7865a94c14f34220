#pragma once
// The dialogs when nobody is there to answer them (the program ends on a signal or with the
// desktop session): each message goes to standard error as one line, and every question
// takes its cancel answer, so that nothing waits for a click.

#include "Dialogs.h"

class StandardErrorDialogs : public Dialogs {
public:
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void ShowMessage(const QString& text) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                     int maxLength) override;
    void Information(const QString& caption, const QString& text) override;
    void Error(const QString& message) override;
    bool Question(const QString& caption, const QString& text) override;
    bool PrintDialog(QPrinter& printer) override;
};
