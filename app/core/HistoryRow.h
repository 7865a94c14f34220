#pragma once
// One weigh-in of the whole history as the journal holds it: its date, and the weight, the
// difference from the initial weight and that difference in percent, as numbers.

#include <QDate>

struct HistoryRow {
    QDate date;
    double weight = 0;
    double difference = 0;
    double percentage = 0;
};
