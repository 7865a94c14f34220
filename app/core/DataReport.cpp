/*
 * Builds the one-line report by joining the six field texts unchanged between French labels and
 * units. No text is checked or reformatted.
 */
#include "DataReport.h"

QString DataReportLine(const DataReportFields& fields)
{
    return QStringLiteral("Le ") + fields.date + QStringLiteral(" : Taille = ") + fields.height
        + QStringLiteral("  m - Poids Initial = ") + fields.initialWeight
        + QStringLiteral(" Kg - IMC = ") + fields.bmi
        + QStringLiteral(" Kg/m\u00B2 - Poids Actuel = ") + fields.weeklyWeight
        + QStringLiteral(" Kg soit ") + fields.difference + QStringLiteral(" Kg");
}
