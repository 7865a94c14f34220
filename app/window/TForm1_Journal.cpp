// The weigh-in journal: the line of each evaluated weigh-in, as the journal beside the patient
// file keeps it for good (PatientFileSession appends it).

#include "TForm1.h"

#include "DecimalRounding.h"
#include "TypedTextValidator.h"
#include "WeighInEvaluation.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {

// The journal is a record for people and spreadsheets: two decimals are enough.
constexpr int kJournalDecimals = 2;

} // namespace

JournalEntry TForm1::JournalEntryOfWeighIn(const WeighInEvaluation& weighIn) const
{
    // « Nouvelle surveillance » empties the name field but leaves the caption's name, which is
    // still the patient's: the line carries it.
    const QString name = edNom->text().isEmpty() ? captionName_ : edNom->text();
    return {DateEdit1->text(), name, WithoutLineBreaks(edPS->text()),
            RoundedDecimalText(weighIn.difference(), kJournalDecimals),
            RoundedDecimalText(weighIn.percentage(), kJournalDecimals)};
}
