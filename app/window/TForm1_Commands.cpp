// The handlers of the window's commands (main menu and tool bar). The weight computations read
// the fields, call the pure computation and write the fields back in order, so that an error
// leaves exactly the fields written before it changed.

#include "TForm1.h"

#include "BmiBandColour.h"
#include "CurveFeed.h"
#include "DataReport.h"
#include "DraventoGraph.h"
#include "Errors.h"
#include "HelpViewer.h"
#include "HistoryShape.h"
#include "InitialStatus.h"
#include "PatientFileSession.h"
#include "TAboutBox.h"
#include "TextRules.h"
#include "WeighInEvaluation.h"
#include "WeighInHistory.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>

namespace {

const QString kRestartCaption = QStringLiteral("Information");
// Two lines: the original separates them with a carriage return.
const QString kRestartText = QStringLiteral("Relancez le logiciel\npour prendre en compte les modifications !");

} // namespace

void TForm1::tlbtnDonneesClick()
{
    // Every result or an error before any field is written.
    const InitialStatus status = ComputeInitialStatus(
        {edAge->text(), edTaille->text(), edPInitial->text(), RadioButton1->isChecked()});

    edIMC->setText(status.bmi);
    edMB->setText(status.basalMetabolism);
    ShowBmiBand(*edIMC, status.band);
    edPMin->setText(status.minimum);
    edPMax->setText(status.maximum);
    edMediane->setText(status.median);
    edObjectif->setText(status.objective);

    // The newest history row becomes the starting point, without shifting the others.
    history_->SetNewest({DateEdit1->text(), edPInitial->text(), kInitialNumberText});

    SauveOptions();
}

void TForm1::tlbtnPeseeClick()
{
    const WeighInEvaluation weighIn(edPS->text(), edPInitial->text(), edPMax->text(), edPMin->text());
    edPP->setText(weighIn.differenceText());
    // The percentage fails on a zero distance to the healthy range; the difference stays shown.
    edPC->setText(weighIn.percentageText());
    edConseil->setText(weighIn.adviceText());
    ShiftHistory(&weighIn);
}

void TForm1::tlbtnCourbeClick()
{
    // The history shift alone records no weigh-in in the journal.
    ShiftHistory(nullptr);
}

void TForm1::ShiftHistory(const WeighInEvaluation* evaluated)
{
    // A stored text is one line: a line break that reached the field is not carried along.
    history_->ShiftIn({DateEdit1->text(), WithoutLineBreaks(edPS->text()), edPP->text()});
    std::optional<JournalEntry> line;
    if (evaluated)
        line = JournalEntryOfWeighIn(*evaluated);
    // The weigh-in reaches the file as soon as it is in the history, so that a crash or a
    // lost display loses nothing entered; a failed save is shown and the curve is drawn. An
    // evaluated weigh-in then reaches the journal, whatever the save gave.
    Guarded([this, &line] { SaveSettings(line ? &*line : nullptr); });
    if (line) {
        session_.AppendToJournal(*line);
        RefreshWholeHistory();
    }
    DessinerGraphique();
}

void TForm1::DessinerGraphique()
{
    FeedCurve(*DraventoGraph1, edPMin->text(), edPMax->text(), *history_, edNom->text());
}

void TForm1::tlbtnCopierDonneesClick()
{
    // The hidden memo carries the report's one line to the clipboard.
    Memo1->setPlainText(DataReportLine(
        {DateEdit1->text(), edTaille->text(), edPInitial->text(), edIMC->text(), edPS->text(), edPP->text()}));
    Memo1->selectAll();
    Memo1->copy();
}

void TForm1::tlbtnImprimerCourbeClick()
{
    // Qt has no current printer: the dialog configures this one (a system printer or a PDF
    // file), and the next dialog starts from what was confirmed in it.
    if (!printer_)
        printer_ = MakePrinter();
    if (!dialogs_.PrintDialog(*printer_))
        return;
    // Qt reports a job that cannot start only on the console; the user gets the error box.
    if (!DraventoGraph1->PrintGraph(*printer_))
        throw PrinterError();
}

void TForm1::tlbtnCopierCourbeClick()
{
    DraventoGraph1->CopyGraphToClipboard();
}

void TForm1::tlbtnNouveauClick()
{
    ShowTabQuietly(TabSheet1);
    edAge->setText(QString());
    for (QLineEdit* field : {edTaille, edPInitial, edMB, edIMC, edPMin, edPMax, edMediane, edObjectif, edPS, edPP, edPC})
        field->setText(kInitialNumberText);
    edNom->setText(QString());
    edConseil->setText(QString());
    history_->Reset();
    DessinerGraphique();
    ShowBmiBand(*edIMC, BmiBand::Normal);
    edAge->setFocus(Qt::OtherFocusReason);
}

void TForm1::tlbtnUtilisateurClick()
{
    edNom->setText(QString());
    AskUserName();
    SauveOptions();
    dialogs_.Information(kRestartCaption, kRestartText);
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
