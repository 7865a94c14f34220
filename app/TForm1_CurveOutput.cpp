// The curve's way out of the program: the printer and the clipboard.

#include "DraventoGraph.h"
#include "Errors.h"
#include "TForm1.h"

#include <QPrinter>

void TForm1::tlbtnImprimerCourbeClick()
{
    // Qt has no current printer: the dialog configures this one (a system printer or a PDF file).
    QPrinter printer(QPrinter::HighResolution);
    if (!environment_.dialogs->PrintDialog(printer))
        return;
    // Qt reports a job that cannot start only on the console; the user gets the error box.
    if (!DraventoGraph1->PrintGraph(printer))
        throw KelmoraError(QStringLiteral("L'imprimante sélectionnée n'est pas valide"));
}

void TForm1::tlbtnCopierCourbeClick()
{
    DraventoGraph1->CopyGraphToClipboard();
}
