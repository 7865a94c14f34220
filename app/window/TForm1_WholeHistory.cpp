// The window « Tout l'historique » over the weigh-in journal: one at a time, opened from the
// Fichier menu, brought up to date after each weigh-in while it is open.

#include "TForm1.h"
#include "PatientFileSession.h"
#include "WholeHistoryWindow.h"

#include <QLineEdit>

QString TForm1::PatientName() const
{
    // A new monitoring empties the name field; the caption still shows the name.
    return edNom->text().isEmpty() ? captionName_ : edNom->text();
}

void TForm1::Toutlhistorique1Click()
{
    if (wholeHistory_) {
        wholeHistory_->raise();
        wholeHistory_->activateWindow();
        return;
    }
    wholeHistory_ = new WholeHistoryWindow(session_.JournalPath(), dialogs_, this);
    wholeHistory_->setAttribute(Qt::WA_DeleteOnClose);
    RefreshWholeHistory();
    wholeHistory_->show();
}

void TForm1::RefreshWholeHistory()
{
    if (wholeHistory_)
        wholeHistory_->Reload(PatientName(), HealthyRangeOf(edPMin->text(), edPMax->text()));
}
