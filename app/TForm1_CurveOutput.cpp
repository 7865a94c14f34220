// The curve's way out of the program: the printer and the clipboard.

#include "DraventoGraph.h"
#include "TForm1.h"

#include <QPrinter>

void TForm1::tlbtnImprimerCourbeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    if (environment_.dialogs->PrintDialog(printer))
        DraventoGraph1->PrintGraph(printer);
}

void TForm1::tlbtnCopierCourbeClick()
{
    DraventoGraph1->CopyGraphToClipboard();
}
