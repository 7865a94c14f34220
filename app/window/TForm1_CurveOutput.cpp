// The curve's way out of the program: the printer and the clipboard.

#include "DraventoGraph.h"
#include "Errors.h"
#include "TForm1.h"

#include <QPrinter>

void TForm1::tlbtnImprimerCourbeClick()
{
    // Qt has no current printer: the dialog configures this one (a system printer or a PDF
    // file), and the next dialog starts from what was confirmed in it.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!Shown().PrintDialog(*printer_))
        return;
    // Qt reports a job that cannot start only on the console; the user gets the error box.
    if (!DraventoGraph1->PrintGraph(*printer_))
        throw PrinterError();
}

void TForm1::tlbtnCopierCourbeClick()
{
    DraventoGraph1->CopyGraphToClipboard();
}
