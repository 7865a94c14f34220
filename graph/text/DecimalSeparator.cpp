#include "DecimalSeparator.h"

#include <QLocale>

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
