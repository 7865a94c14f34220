#pragma once
// The two memory lines of the about box, as pure functions of the figures.

#include <QString>
#include <QtGlobal>

// `value` written as the number pattern "#,###" writes it: digits grouped by three with
// `groupSeparator` between the groups; 0 gives the empty text, as the pattern has no
// mandatory digit.
QString GroupThousands(quint64 value, const QString& groupSeparator);

// "Mémoire physique totale : " + the total in Ko (bytes / 1024, a half rounding up),
// grouped by thousands, + " Ko".
QString PhysicalMemoryText(quint64 totalBytes, const QString& groupSeparator);

// "Ressources système      : " + the free share (100 - load) + "% libre.".
QString FreeResourcesText(int memoryLoadPercent);
