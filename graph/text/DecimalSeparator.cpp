/*
 * One shared separator, taken from the system locale on first use; SetDecimalSeparator replaces it
 * for all later callers.
 */
#include "DecimalSeparator.h"

#include <QLocale>

namespace Dravento {

namespace {

QChar& Separator()
{
    static QChar separator = QLocale::system().decimalPoint().front();
    return separator;
}

} // namespace

QChar DecimalSeparator()
{
    return Separator();
}

void SetDecimalSeparator(QChar separator)
{
    Separator() = separator;
}

} // namespace Dravento
