// The help window: a window of its own on the HTML help file, closed all at once at exit.

#include "Errors.h"
#include "HelpViewer.h"
#include "WeighInEvaluation.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <utility>

namespace {

class HelpViewerTest : public testing::Test {
protected:
    // Closes every help window a test left open, so the next test starts without windows to reuse.
    ~HelpViewerTest() override { CloseAllHelpWindows(); }

    // WriteOnly truncates, so writing the same name again replaces the file's content; the path is
    // returned even when the open fails, the failure being reported by the expectation.
    QString WriteHelpFile(const QString& name, const QByteArray& html)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return path;
    }
    static QString ShownText(QWidget* window)
    {
        auto* browser = window->findChild<QTextBrowser*>();
        // A readable placeholder when no QTextBrowser exists, so a comparison fails with a message
        // rather than on a null pointer.
        return browser ? browser->toPlainText() : QStringLiteral("<no browser>");
    }

    // Destroyed after the destructor's body has closed the windows, so the files outlive the
    // windows showing them.
    QTemporaryDir folder;
};

TEST_F(HelpViewerTest, OpensATopLevelWindowOnTheFile)
{
    const QString path = WriteHelpFile(QStringLiteral("Kelmora.html"),
                                       "<html><head><meta charset=\"utf-8\"></head>"
                                       "<body><h1>Pesée hebdomadaire</h1></body></html>");
    QWidget* window = ShowHelp(path);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Aide de Kelmora"));
    EXPECT_EQ(ShownText(window), QStringLiteral("Pesée hebdomadaire"));
    // With quit-on-close off, closing the last other window can still end the program while help
    // is open.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose)) << "it must not keep the program running";
}

TEST_F(HelpViewerTest, ShowingTheSameFileAgainReusesItsWindow)
{
    const QString path = WriteHelpFile(QStringLiteral("Kelmora.html"), "<p>premier</p>");
    QWidget* first = ShowHelp(path);
    // Same path, new content: the second ShowHelp must reload it into the window it already has.
    WriteHelpFile(QStringLiteral("Kelmora.html"), "<p>second</p>");
    QWidget* again = ShowHelp(path);
    EXPECT_EQ(again, first);
    EXPECT_EQ(ShownText(again), QStringLiteral("second"));
}

TEST_F(HelpViewerTest, MissingFileIsToldInFrenchInTheWindow)
{
    // Never written, so the file is absent.
    const QString path = folder.filePath(QStringLiteral("Absent.html"));
    QWidget* window = ShowHelp(path);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const QString text = ShownText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("introuvable"))) << text.toStdString();
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
}

TEST_F(HelpViewerTest, OpensCentredOnTheMainWindowWithinItsScreen)
{
    // Cases are built from the primary screen's available area, so they hold on any screen size.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    const QString path = WriteHelpFile(QStringLiteral("Kelmora.html"), "<p>aide</p>");
    struct Case {
        QRect mainWindow;
        QPoint expected; // the help window's top left
    };
    const Case cases[] = {
        // Centred: the help window's 640 x 560 around the main window's centre.
        {QRect(screen.center() - QPoint(284, 207), QSize(569, 415)), screen.center() - QPoint(319, 279)},
        // A main window in the screen's top-left corner: the help window stays on the screen.
        {QRect(screen.topLeft(), QSize(100, 80)), screen.topLeft()},
    };
    for (const Case& c : cases) {
        main.setGeometry(c.mainWindow);
        main.show();
        QWidget* window = ShowHelp(path, &main);
        EXPECT_EQ(window->frameGeometry().topLeft(), c.expected) << "main window at " << c.mainWindow.x();
        // Shown again, it stays where the user put it.
        window->move(screen.topLeft() + QPoint(5, 5));
        EXPECT_EQ(ShowHelp(path, &main)->pos(), screen.topLeft() + QPoint(5, 5));
        // Closing between cases makes the next ShowHelp open and place a new window rather than
        // reuse the moved one.
        CloseAllHelpWindows();
    }
}

TEST_F(HelpViewerTest, EscapeAndCtrlWCloseTheWindow)
{
    const QString path = WriteHelpFile(QStringLiteral("Kelmora.html"), "<p>aide</p>");
    for (const auto& [key, modifiers] : {std::pair(Qt::Key_Escape, Qt::KeyboardModifiers()),
                                         std::pair(Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier))}) {
        // QPointer turns null once the window is deleted, which is what the check relies on.
        QPointer<QWidget> window = ShowHelp(path);
        QApplication::setActiveWindow(window);
        auto* browser = window->findChild<QTextBrowser*>();
        browser->setFocus();
        QTest::keyClick(browser, key, modifiers);
        // Closing only queues the deletion; flushing DeferredDelete events makes it happen before
        // the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "key " << key;
    }
}

TEST_F(HelpViewerTest, CloseAllClosesEveryOpenWindow)
{
    // Three different files give three different windows.
    QPointer<QWidget> first = ShowHelp(WriteHelpFile(QStringLiteral("a.html"), "<p>a</p>"));
    QPointer<QWidget> second = ShowHelp(WriteHelpFile(QStringLiteral("b.html"), "<p>b</p>"));
    QPointer<QWidget> closedByUser = ShowHelp(WriteHelpFile(QStringLiteral("c.html"), "<p>c</p>"));
    ASSERT_NE(first, second);
    closedByUser->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closedByUser.isNull()) << "a help window is deleted when the user closes it";

    // No event flush is needed before checking: the pointers are already null once this returns.
    CloseAllHelpWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    CloseAllHelpWindows(); // nothing left: does nothing
}

TEST_F(HelpViewerTest, ShippedHelpFileExplainsEveryAdviceSentence)
{
    // KELMORA_HELP_FILE is a macro giving the path of the help file that ships with the program.
    QWidget* window = ShowHelp(QStringLiteral(KELMORA_HELP_FILE));
    const QString text = ShownText(window);
    // The sentences as the weigh-in gives them, rows 1 to 9.
    for (int row = 1; row <= 9; ++row)
        EXPECT_TRUE(text.contains(AdviceSentence(row))) << "row " << row;
    // The missing-file text would contain "introuvable", so its absence shows the file was found.
    EXPECT_FALSE(text.contains(QStringLiteral("introuvable")));
}

} // namespace

TEST_F(HelpViewerTest, ShippedHelpFileListsEveryErrorMessage)
{
    QWidget* window = ShowHelp(QStringLiteral(KELMORA_HELP_FILE));
    const QString text = ShownText(window);
    // The messages as the error box shows them, with "..." where the program quotes a text.
    const QString ellipsis = QStringLiteral("...");
    // Each error is built with "..." where it quotes a text, so its message matches the help
    // file's wording.
    for (const KelmoraError& error : std::initializer_list<KelmoraError>{
             ConversionError::integer(ellipsis), ConversionError::floating(ellipsis), DivisionByZeroError(),
             InvalidOperationError(), OverflowError(), PrinterError(), WriteError(ellipsis)}) {
        EXPECT_TRUE(text.contains(error.message()))
            << error.what();
    }
    // The initial status writes the date field's text, which need not be today's.
    EXPECT_FALSE(text.contains(QStringLiteral("date du jour")));
}
