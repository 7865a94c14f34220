/*
 * Forwards each printer call to the table of functions returned by the printing library's entry
 * point. The library object is created at the first call and held in a function-local static for
 * the rest of the run.
 */
#include "OnDemandPrinter.h"

#include "Errors.h"
#include "OnDemandLibrary.h"
#include "PrinterEntry.h"

#include <QCoreApplication>

namespace {

// The library's functions, from the program's folder.
const PrinterFunctions& Functions()
{
    static Dravento::OnDemandLibrary library(QCoreApplication::applicationDirPath(),
                                             QStringLiteral(KELMORA_PRINTER_LIBRARY), QStringLiteral("pour imprimer"));
    using Entry = const PrinterFunctions* (*)();
    const auto entry = reinterpret_cast<Entry>(library.Resolve(kPrinterEntry));
    // A null entry becomes a LibraryError carrying the library's own error text.
    if (!entry)
        throw LibraryError(library.Error());
    return *entry();
}

} // namespace

void PrinterDeleter::operator()(QPrinter* printer) const
{
    Functions().destroy(printer);
}

PrinterHandle MakePrinter()
{
    return PrinterHandle(Functions().make());
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent)
{
    return Functions().dialog(printer, parent);
}
