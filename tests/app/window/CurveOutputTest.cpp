// Printing the curve and copying it to the clipboard from the main window.
#include "DialogSwitch.h"
#include "DraventoGraph.h"
#include "Errors.h"
#include "ImageComparison.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using Dravento::GraphData;
using Dravento::TDraventoGraph;

namespace {

// Scripted dialogs whose confirmed print dialog chooses a PDF file, as a user choosing
// "print to file" in Qt's dialog does; it remembers the resolution of the printer it was given.
class PdfPrintDialogs : public ScriptedDialogs {
public:
    // Records the resolution and output file name the window passes in, before the scripted answer
    // is applied; only a confirmed dialog sends the output to pdfPath as PDF.
    bool PrintDialog(QPrinter& printer) override
    {
        givenResolution = printer.resolution();
        givenFileName = printer.outputFileName();
        if (!ScriptedDialogs::PrintDialog(printer))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }

    QString pdfPath;
    int givenResolution = 0;
    QString givenFileName;
};

// The main window, shown once so that its curve is drawn.
class CurveOutput : public ::testing::Test {
protected:
    // Members are built in declaration order: the temporary folder and the dialogs exist before
    // the switch, and the switch exists before the window that receives it.
    CurveOutput()
    {
        // The first input-box answer gives the patient's name, which the window asks for when it
        // starts on an empty folder.
        dialogs.inputBoxAnswers = {QStringLiteral("Jean Dupont")};
        dialogs.pdfPath = dir.filePath(QStringLiteral("courbe.pdf"));
        form = std::make_unique<TForm1>(TForm1::Environment{dir.filePath(QStringLiteral("kelmora.ini")), &dialogSwitch, {}});
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        graph = form->findChild<TDraventoGraph*>(QStringLiteral("DraventoGraph1"));
        EXPECT_NE(nullptr, graph);
        // Forgets the dialogs shown during start-up, so each test sees only its own.
        dialogs.shown.clear();
    }
    // Clicks a tool button, which runs its handler as the user's click does, errors shown.
    void Click(const char* name) const
    {
        // A missing button stops the test instead of dereferencing null.
        auto* button = form->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, button) << name;
        button->click();
    }

    // Declared first, so it is destroyed last, after the window that keeps kelmora.ini in it.
    QTemporaryDir dir;
    PdfPrintDialogs dialogs;
    DialogSwitch dialogSwitch{dialogs};
    std::unique_ptr<TForm1> form;
    TDraventoGraph* graph = nullptr;
};

} // namespace

TEST_F(CurveOutput, PrintsOnlyWhenThePrintDialogIsConfirmed)
{
    dialogs.printDialogAnswers = {false};
    // Calls the handler directly; Click is used where the error box must appear.
    form->tlbtnImprimerCourbeClick();
    EXPECT_EQ(QStringList{QString()}, dialogs.TextsOf(QStringLiteral("PrintDialog")));
    EXPECT_FALSE(QFile::exists(dialogs.pdfPath)) << "cancelled: nothing printed";

    const GraphData before = graph->Data();
    const QImage picture = graph->Picture().copy();
    dialogs.printDialogAnswers = {true};
    form->tlbtnImprimerCourbeClick();
    // The printer handed to the dialog is set up for at least 600 dpi, separately from the
    // screen's resolution.
    EXPECT_GE(dialogs.givenResolution, 600) << "a high-resolution printer";
    QFile pdf(dialogs.pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    // Printing must leave the graph's plot area and its on-screen picture as they were.
    EXPECT_EQ(before.PlotLeft, graph->Data().PlotLeft);
    EXPECT_EQ(before.PlotTop, graph->Data().PlotTop);
    EXPECT_EQ(before.PlotWidth, graph->Data().PlotWidth);
    EXPECT_EQ(before.PlotHeight, graph->Data().PlotHeight);
    EXPECT_TRUE(SameImage(graph->Picture(), picture));
}

TEST_F(CurveOutput, NextPrintDialogOpensOnThePrinterConfirmedLast)
{
    dialogs.printDialogAnswers = {true, false};
    form->tlbtnImprimerCourbeClick();
    // The first dialog receives a fresh printer with no file name; the second receives the printer
    // confirmed before, which already points at the PDF.
    EXPECT_EQ(dialogs.givenFileName, "");
    form->tlbtnImprimerCourbeClick();
    EXPECT_EQ(dialogs.givenFileName, dialogs.pdfPath);
}

TEST_F(CurveOutput, PrintJobThatCannotStartRaisesTheErrorBoxMessage)
{
    // A folder that does not exist keeps the PDF output from opening, so the job cannot start.
    dialogs.pdfPath = dir.filePath(QStringLiteral("missing-folder/courbe.pdf"));
    dialogs.printDialogAnswers = {true};
    Click("tlbtnImprimerCourbe");
    EXPECT_EQ(QStringList{QStringLiteral("L'imprimante sélectionnée n'est pas valide.")}, dialogs.Errors());
}

TEST_F(CurveOutput, CopiesTheCurveAsLastDrawn)
{
    Click("tlbtnCopierCourbe");
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // Both images are converted to one pixel format, so only the pixels are compared.
    EXPECT_TRUE(SameImage(copied.convertToFormat(QImage::Format_RGB32), graph->Picture().convertToFormat(QImage::Format_RGB32)));
}
