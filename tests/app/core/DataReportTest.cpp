// The data report line, built from the field texts as they stand.

#include "ComputeTestSupport.h"
#include "DataReport.h"

namespace {

// Each text is placed between fixed pieces without being parsed. The fields run date, height,
// initial weight, index, current weight and change. The third row shows empty texts leaving gaps,
// while "84.5" and "x" pass through unchanged. The double space before "m" belongs to the fixed
// text.
TEST(DataReport, JoinsTheFieldTextsVerbatim)
{
    const struct {
        const char* name;
        DataReportFields fields;
        QString expected;
    } rows[] = {
        {"figures of a weigh-in", {"12/03/2004", "1,75", "85", "27,76", "84", "-1"},
         QStringLiteral("Le 12/03/2004 : Taille = 1,75  m - Poids Initial = 85 Kg - IMC = 27,76 "
                        "Kg/m\u00B2 - Poids Actuel = 84 Kg soit -1 Kg")},
        {"after the reset", {"01/01/2024", "0", "0", "0", "0", "0"},
         QStringLiteral("Le 01/01/2024 : Taille = 0  m - Poids Initial = 0 Kg - IMC = 0 "
                        "Kg/m\u00B2 - Poids Actuel = 0 Kg soit 0 Kg")},
        {"odd texts untouched", {"", "", "", "", "84.5", "x"},
         QStringLiteral("Le  : Taille =   m - Poids Initial =  Kg - IMC =  "
                        "Kg/m\u00B2 - Poids Actuel = 84.5 Kg soit x Kg")},
    };
    // SCOPED_TRACE adds the row name to any failure inside the loop.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DataReportLine(row.fields), row.expected);
    }
}

} // namespace
