/*
 * Dialogs for when nobody answers: messages, information, errors and question texts go to standard
 * error as single lines. Every query returns at once with its cancel answer: false, or the default
 * text.
 */
#include "StandardErrorDialogs.h"

#include <cstdio>

namespace {

void WriteLine(const QString& text)
{
    // One line per message, in the system's encoding, prefixed as a program's messages are.
    const QString line = kApplicationTitle + QStringLiteral(" : ") + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Flushed at once so each line is written even if the process ends right after.
    std::fflush(stderr);
}

} // namespace

bool StandardErrorDialogs::InputQuery(const QString&, const QString&, QString&)
{
    return false;
}

void StandardErrorDialogs::ShowMessage(const QString& text)
{
    WriteLine(text);
}

QString StandardErrorDialogs::InputBox(const QString&, const QString&, const QString& defaultText, int)
{
    return defaultText;
}

void StandardErrorDialogs::Information(const QString&, const QString& text)
{
    WriteLine(text);
}

void StandardErrorDialogs::Error(const QString& message)
{
    // Given the same full stop the error box would add.
    WriteLine(ErrorBoxText(message));
}

bool StandardErrorDialogs::Question(const QString&, const QString& text)
{
    WriteLine(text);
    return false;
}

bool StandardErrorDialogs::PrintDialog(QPrinter&)
{
    return false;
}
