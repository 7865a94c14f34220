#pragma once
// The one-line text report of the patient's current figures, built from the field
// texts exactly as they stand.

#include <QString>

// The field texts the report is made of.
struct DataReportFields {
    QString date;          // DateEdit1
    QString height;        // edTaille
    QString initialWeight; // edPInitial
    QString bmi;           // edIMC
    QString weeklyWeight;  // edPS
    QString difference;    // edPP
};

// The report line, without a line break at its end.
QString DataReportLine(const DataReportFields& fields);
