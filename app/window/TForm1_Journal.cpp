// The weigh-in journal: each weigh-in that enters the history is also appended, for good, to
// the journal beside the patient file.

#include "HistoryShape.h"
#include "TForm1.h"
#include "WeighInJournal.h"

#include <QLineEdit>

void TForm1::RecordInJournal()
{
    constexpr int newest = kHistoryRows - 1;
    try {
        AppendToJournal(JournalPathOf(environment_.settingsPath),
                        {aledDate[newest]->text(), edNom->text(), aledPesee[newest]->text(), aledRR[newest]->text(),
                         edPC->text()});
    } catch (const JournalWriteError& error) {
        // The weigh-in is in the history and the patient file will hold it: the journal only
        // adds to them, so its failure is told once and the command goes on.
        if (!journalErrorShown_) {
            journalErrorShown_ = true;
            environment_.dialogs->Error(error.message());
        }
    }
    RefreshWholeHistory();
}
