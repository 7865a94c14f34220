#include "DecimalText.h"

#include <cmath>

QString DecimalText(long double value, int decimals)
{
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;
    // A double times a power of ten up to 10^6 is exact in extended precision, so the halves
    // seen here are the value's own.
    const long double scaled = std::round(value * scale);
    if (scaled == 0.0L)
        return QStringLiteral("0");
    QString digits = QString::number(static_cast<qlonglong>(std::fabs(scaled)));
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char(','));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char(',')))
            digits.chop(1);
    }
    return scaled < 0 ? QLatin1Char('-') + digits : digits;
}

QString SignedDecimalText(long double value, int decimals)
{
    const QString text = DecimalText(value, decimals);
    return text == QLatin1String("0") || text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}
