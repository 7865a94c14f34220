#pragma once
// The program's printer and print dialog, from its printing library (libkelmoraprinter), which
// is opened at the first print: start-up does not load Qt Print Support. Where the library
// cannot be opened, both raise LibraryError, whose French message names it.

#include <memory>

class QPrinter;
class QWidget;

struct PrinterDeleter {
    void operator()(QPrinter* printer) const;
};
using PrinterHandle = std::unique_ptr<QPrinter, PrinterDeleter>;

// A printer at high resolution.
PrinterHandle MakePrinter();
// Qt's print dialog on `printer`, modal over `parent`; true when the user confirmed it.
bool RunPrintDialog(QPrinter& printer, QWidget* parent);
