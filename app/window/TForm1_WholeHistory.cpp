// The window « Tout l'historique » over the weigh-in journal: one at a time, opened from the
// Fichier menu, brought up to date after each weigh-in while it is open.

#include "TForm1.h"
#include "WeighInJournal.h"
#include "WholeHistoryWindow.h"

#include <QLineEdit>

namespace {

const QString kCaptionWithName = QStringLiteral("Kelmora 1.0 - Suivi du poids de ");

} // namespace

QString TForm1::PatientName() const
{
    if (!edNom->text().isEmpty())
        return edNom->text();
    // A new monitoring empties the name field; the caption still shows the name.
    const QString caption = windowTitle();
    if (!caption.startsWith(kCaptionWithName))
        return {};
    return caption.mid(kCaptionWithName.size()).replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
}

void TForm1::Toutlhistorique1Click()
{
    if (wholeHistory_) {
        wholeHistory_->raise();
        wholeHistory_->activateWindow();
        return;
    }
    wholeHistory_ = new WholeHistoryWindow(JournalPathOf(environment_.settingsPath), dialogs_, this);
    wholeHistory_->setAttribute(Qt::WA_DeleteOnClose);
    RefreshWholeHistory();
    wholeHistory_->show();
}

void TForm1::RefreshWholeHistory()
{
    if (wholeHistory_)
        wholeHistory_->Reload(PatientName(), HealthyRangeOf(edPMin->text(), edPMax->text()));
}
