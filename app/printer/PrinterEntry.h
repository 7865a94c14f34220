#pragma once
// What the program's printing takes from Qt Print Support (the printer and its dialog), in a
// library of its own that is opened at the first print (OnDemandPrinter.h).

class QPrinter;
class QWidget;

// The library's entry points.
struct PrinterFunctions {
    // A printer at high resolution, as Qt sets it up: the system's default printer, or a PDF
    // file where there is none.
    QPrinter* (*make)();
    void (*destroy)(QPrinter* printer);
    // Qt's print dialog on `printer`, modal over `parent`; true when the user confirmed it.
    bool (*dialog)(QPrinter& printer, QWidget* parent);
};

// The name of the function of the library that returns its PrinterFunctions.
inline constexpr const char* kPrinterEntry = "KelmoraPrinterFunctions";
