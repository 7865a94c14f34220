// The weigh-in journal: each weigh-in that enters the history is also appended, for good, to
// the journal beside the patient file.

#include "TForm1.h"
#include "WeighInHistory.h"
#include "WeighInJournal.h"

#include <QLineEdit>

void TForm1::RecordInJournal()
{
    const WeighInHistory::Row newest = history_->RowAt(WeighInHistory::kNewest);
    try {
        AppendToJournal(JournalPathOf(environment_.settingsPath),
                        {newest.date, edNom->text(), newest.weight, newest.result, edPC->text()});
    } catch (const JournalWriteError& error) {
        // The weigh-in is in the history and the patient file will hold it: the journal only
        // adds to them, so its failure is told once and the command goes on.
        if (!journalErrorShown_) {
            journalErrorShown_ = true;
            dialogs_.Error(error.message());
        }
    }
}
