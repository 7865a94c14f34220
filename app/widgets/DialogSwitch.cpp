/*
 * Each call is handed on unchanged to whichever dialogs Answering picks at that moment, so
 * BeUnattended or an UnattendedWhile takes effect from the very next dialog.
 */
#include "DialogSwitch.h"

bool DialogSwitch::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    // Unattended, the answer is false and `value` is left as passed.
    return Answering().InputQuery(caption, prompt, value);
}

void DialogSwitch::ShowMessage(const QString& text)
{
    Answering().ShowMessage(text);
}

QString DialogSwitch::InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                               int maxLength)
{
    return Answering().InputBox(caption, prompt, defaultText, maxLength);
}

void DialogSwitch::Information(const QString& caption, const QString& text)
{
    Answering().Information(caption, text);
}

void DialogSwitch::Error(const QString& message)
{
    Answering().Error(message);
}

bool DialogSwitch::Question(const QString& caption, const QString& text)
{
    return Answering().Question(caption, text);
}

bool DialogSwitch::PrintDialog(QPrinter& printer)
{
    return Answering().PrintDialog(printer);
}
