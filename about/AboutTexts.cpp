/*
 * Builds the about box's two memory lines: the physical total in kilobytes, rounded and grouped by
 * thousands, and the free share shown as 100 minus the load.
 */
#include "AboutTexts.h"

QString GroupThousands(quint64 value, const QString& groupSeparator)
{
    QString text;
    int digits = 0;
    while (value > 0) {
        // Digits come out lowest first and are prepended, so a separator goes in before each
        // further group of three: 1234567 builds 7, 67, 567, then ",4,567", ending as "1,234,567".
        if (digits > 0 && digits % 3 == 0)
            text.prepend(groupSeparator);
        text.prepend(QChar(u'0' + static_cast<char16_t>(value % 10)));
        value /= 10;
        ++digits;
    }
    return text;
}

QString PhysicalMemoryText(quint64 totalBytes, const QString& groupSeparator)
{
    // Whole bytes over 1024: the only halves are exact, and they round up.
    const quint64 kilobytes = totalBytes / 1024 + (totalBytes % 1024 >= 512 ? 1 : 0);
    return QStringLiteral("Mémoire physique totale : ") + GroupThousands(kilobytes, groupSeparator)
        + QStringLiteral(" Ko");
}

QString FreeResourcesText(int memoryLoadPercent)
{
    return QStringLiteral("Ressources système      : ") + QString::number(100 - memoryLoadPercent)
        + QStringLiteral("% libre.");
}
