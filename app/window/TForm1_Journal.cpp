// The weigh-in journal: the line of each evaluated weigh-in, as the journal beside the patient
// file keeps it for good (PatientFileSession appends it).

#include "TForm1.h"

#include "DecimalRounding.h"
#include "WeighInEvaluation.h"
#include "WeighInHistory.h"
#include "WeighInJournal.h"

#include <QLineEdit>

namespace {

// The journal is a record for people and spreadsheets: two decimals are enough.
constexpr int kJournalDecimals = 2;

} // namespace

JournalEntry TForm1::JournalEntryOfWeighIn(const WeighInEvaluation& weighIn) const
{
    const WeighInHistory::Row newest = history_->RowAt(WeighInHistory::kNewest);
    // « Nouvelle surveillance » empties the name field but leaves the caption's name, which is
    // still the patient's: the line carries it.
    return {newest.date, PatientName(), newest.weight, RoundedDecimalText(weighIn.difference(), kJournalDecimals),
            RoundedDecimalText(weighIn.percentage(), kJournalDecimals)};
}
