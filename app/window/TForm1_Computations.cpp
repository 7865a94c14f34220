// The weight computations on the window's fields: initial status, weigh-in, the
// history shift and the curve. Each handler reads the fields, calls the pure
// computation and writes the fields back in order, so that an error leaves
// exactly the fields written before it changed.

#include "TForm1.h"

#include "HistoryShape.h"
#include "InitialStatus.h"
#include "NumberText.h"
#include "TextContrast.h"
#include "TypedTextValidator.h"
#include "WeighInEvaluation.h"

#include <QApplication>
#include <QColor>
#include <QDateEdit>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace {

} // namespace

void TForm1::tlbtnDonneesClick()
{
    // Every result or an error before any field is written.
    const InitialStatus status = ComputeInitialStatus(
        {edAge->text(), edTaille->text(), edPInitial->text(), RadioButton1->isChecked()});

    edIMC->setText(status.bmi);
    edMB->setText(status.basalMetabolism);
    ShowBmiBand(status.band);
    edPMin->setText(status.minimum);
    edPMax->setText(status.maximum);
    edMediane->setText(status.median);
    edObjectif->setText(status.objective);

    // The newest history row becomes the starting point, without shifting the others.
    aledDate[kHistoryRows - 1]->setText(DateEdit1->text());
    aledPesee[kHistoryRows - 1]->setText(edPInitial->text());
    aledRR[kHistoryRows - 1]->setText(kInitialNumberText);

    SauveOptions();
}

void TForm1::ShowBmiBand(BmiBand band)
{
    // The field's own colours, whatever band it showed before.
    const QPalette own = QApplication::palette(edIMC);
    QColor colour;
    switch (band) {
    case BmiBand::Yellow:
        colour = QColor(255, 255, 0);
        break;
    case BmiBand::Olive:
        colour = QColor(128, 128, 0);
        break;
    case BmiBand::Normal:
        colour = own.color(QPalette::Base);
        break;
    case BmiBand::Red:
        colour = QColor(255, 0, 0);
        break;
    case BmiBand::Purple:
        colour = QColor(128, 0, 128);
        break;
    case BmiBand::Fuchsia:
        colour = QColor(255, 0, 255);
        break;
    }
    // The text colour goes with the band: the theme's own where it reads on the band, else
    // black or white, so that a dark theme's light text never sits on yellow.
    const QColor text = band == BmiBand::Normal ? own.color(QPalette::Text)
                                                : ReadableTextColour(colour, own.color(QPalette::Text));
    QPalette palette = edIMC->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, text);
    edIMC->setPalette(palette);
}

void TForm1::RestoreBmiColour()
{
    ShowBmiBand(BmiBand::Normal);
}

void TForm1::tlbtnPeseeClick()
{
    const WeighInEvaluation weighIn(edPS->text(), edPInitial->text(), edPMax->text(), edPMin->text());
    edPP->setText(weighIn.differenceText());
    // The percentage fails on a zero distance to the healthy range; the difference stays shown.
    edPC->setText(weighIn.percentageText());
    edConseil->setText(weighIn.adviceText());
    const JournalEntry line = JournalEntryOfWeighIn(weighIn);
    ShiftHistory(&line);
}

void TForm1::tlbtnCourbeClick()
{
    // The history shift alone records no weigh-in in the journal.
    ShiftHistory(nullptr);
}

void TForm1::ShiftHistory(const JournalEntry* weighIn)
{
    for (int row = 0; row < kHistoryRows - 1; ++row) {
        aledDate[row]->setText(aledDate[row + 1]->text());
        aledPesee[row]->setText(aledPesee[row + 1]->text());
        aledRR[row]->setText(aledRR[row + 1]->text());
    }
    aledDate[kHistoryRows - 1]->setText(DateEdit1->text());
    // A stored text is one line: a line break that reached the field is not carried along.
    aledPesee[kHistoryRows - 1]->setText(WithoutLineBreaks(edPS->text()));
    aledRR[kHistoryRows - 1]->setText(edPP->text());
    // The weigh-in reaches the file as soon as it is in the history, so that a crash or a
    // lost display loses nothing entered; a failed save is shown and the curve is drawn. An
    // evaluated weigh-in then reaches the journal, whatever the save gave.
    Guarded([this, weighIn] { SaveSettings(weighIn); });
    if (weighIn)
        session_.AppendToJournal(*weighIn);
    DessinerGraphique();
}
