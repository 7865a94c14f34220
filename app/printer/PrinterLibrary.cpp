// The program's printer and print dialog on Qt Print Support: the library opened at the first
// print (PrinterEntry.h).
#include "PrinterEntry.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

QPrinter* MakePrinter()
{
    return new QPrinter(QPrinter::HighResolution);
}

void DestroyPrinter(QPrinter* printer)
{
    delete printer;
}

bool RunDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

constexpr PrinterFunctions kFunctions{MakePrinter, DestroyPrinter, RunDialog};

} // namespace

extern "C" __attribute__((visibility("default"))) const PrinterFunctions* KelmoraPrinterFunctions()
{
    return &kFunctions;
}
