// The data report: the current figures as one line of text on the clipboard,
// carried there by the hidden memo.

#include "TForm1.h"

#include "DataReport.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

void TForm1::tlbtnCopierDonneesClick()
{
    Memo1->setPlainText(DataReportLine(
        {DateEdit1->text(), edTaille->text(), edPInitial->text(), edIMC->text(), edPS->text(), edPP->text()}));
    Memo1->selectAll();
    Memo1->copy();
}
