// The shell's own commands: new monitoring, new user, quit, help, about.

#include "HelpViewer.h"
#include "HistoryShape.h"
#include "TAboutBox.h"
#include "TForm1.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString kRestartCaption = QStringLiteral("Information");
// Two lines: the original separates them with a carriage return.
const QString kRestartText = QStringLiteral("Relancez le logiciel\npour prendre en compte les modifications !");

} // namespace

// Puts every first-tab field and all kHistoryRows history rows back to their initial texts, then
// redraws the curve and sets the focus on the age. The name field is emptied too, so PatientName
// falls back to the caption's name.
void TForm1::tlbtnNouveauClick()
{
    ShowTabQuietly(TabSheet1);
    edAge->setText(QString());
    for (QLineEdit* field : {edTaille, edPInitial, edMB, edIMC, edPMin, edPMax, edMediane, edObjectif, edPS, edPP, edPC})
        field->setText(kInitialNumberText);
    edNom->setText(QString());
    edConseil->setText(QString());
    for (int row = 0; row < kHistoryRows; ++row) {
        aledDate[row]->setText(kInitialDateText);
        aledPesee[row]->setText(kInitialNumberText);
        aledRR[row]->setText(kInitialNumberText);
    }
    // Must come after the rows are reset: the curve is fed from the history and range fields as
    // they now stand.
    DessinerGraphique();
    RestoreBmiColour();
    edAge->setFocus(Qt::OtherFocusReason);
}

void TForm1::tlbtnUtilisateurClick()
{
    // If SauveOptions throws, the message and the close are skipped. Otherwise the window closes,
    // because the new user is taken into account only at the next start, as the message says.
    edNom->setText(QString());
    AskUserName();
    SauveOptions();
    Shown().Information(kRestartCaption, kRestartText);
    close();
}

void TForm1::tlbtnQuitterClick()
{
    close();
}

void TForm1::tlbtnAideClick()
{
    ShowHelp(environment_.helpFilePath, this);
}

void TForm1::Aproposde1Click()
{
    AboutBox1->Execute();
}
