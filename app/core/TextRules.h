#pragma once
// The rules of the texts the patient file stores: each stored value is one line of the file.

#include <QString>

// The text with its carriage returns and line feeds taken out.
inline QString WithoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}
