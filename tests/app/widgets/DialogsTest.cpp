// The real Qt dialogs of the program, driven from inside their own event loops.

#include "Dialogs.h"
#include "ModalDriver.h"

#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window the dialogs belong to, placed away from the screen's centre.
class DialogsTest : public ::testing::Test {
protected:
    // The 200 x 100 owner at (10, 10) has its centre at (110, 60), so the prompt test can tell a
    // prompt centred on the screen from one centred on its owner.
    DialogsTest()
    {
        owner.setGeometry(10, 10, 200, 100);
        owner.show();
    }
    QWidget owner;
    // Built from owner's address; declared after owner, so it is destroyed before owner.
    QtDialogs dialogs{&owner};
};

TEST_F(DialogsTest, MessageBoxesShowTheirTextsAsPlainText)
{
    const QString typed = QStringLiteral("'<b>80</b>' n'est pas une valeur en virgule flottante correcte");
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"error", [&] { dialogs.Error(typed); }},
        {"information", [&] { dialogs.Information(QStringLiteral("Information"), typed); }},
        {"graph message", [&] { dialogs.ShowMessage(typed); }},
    };
    for (const auto& [name, show] : boxes) {
        SCOPED_TRACE(name);
        // Starts as rich text, so a box whose label is not found fails the plain-text check.
        Qt::TextFormat format = Qt::RichText;
        QString text;
        // The callback must be set before show(), which blocks in the modal's own event loop;
        // closing the modal from inside lets show() return.
        WhenModalShown([&](QWidget* modal) {
            // "qt_msgbox_label" is the object name QMessageBox gives its text label.
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                format = label->textFormat();
                text = label->text();
            }
            modal->close();
        });
        show();
        EXPECT_EQ(format, Qt::PlainText);
        // Only the start is compared, so a box may add text after what was typed.
        EXPECT_TRUE(text.startsWith(typed)) << text.toStdString();
    }
}

TEST_F(DialogsTest, NamePromptIsCentredOnTheScreenAndTakesOneLine)
{
    // A name on two lines, ended by CRLF and LF; the one-line prompt must give back "JeanDupont",
    // the line breaks dropped.
    QGuiApplication::clipboard()->setText(QStringLiteral("Jean\r\nDupont\n"));
    QPoint centre;
    WhenModalShown([&](QWidget* modal) {
        centre = modal->geometry().center();
        auto* edit = modal->findChild<QLineEdit*>();
        // Paste, then Return accepts the prompt from inside its loop, so InputBox returns the
        // pasted text.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.InputBox(QStringLiteral("Suivi du poids de..."), QStringLiteral("Entrez votre nom :"), {}, 255),
              "JeanDupont");
    const QPoint screenCentre = owner.screen()->availableGeometry().center();
    // Four pixels of Manhattan distance leave room for rounding in where the window is placed.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4) << centre.x() << "," << centre.y();
}

// The window manager writes the caption in a bold title font beside the window's icon and its
// three buttons; a prompt as narrow as its contents cut the caption in its middle.
TEST_F(DialogsTest, NamePromptIsWideEnoughForItsCaption)
{
    for (const QString& caption : {QStringLiteral("Suivi du poids de..."), QStringLiteral("Nouvel utilisateur de Kelmora")}) {
        int width = 0;
        WhenModalShown([&](QWidget* modal) {
            width = modal->width();
            modal->close();
        });
        dialogs.InputBox(caption, QStringLiteral("Entrez votre nom :"), {}, 255);
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        // Four title-bar heights stand for the icon and the three buttons, each taken as wide as
        // the bar is high.
        const int iconAndButtons = 4 * owner.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(caption) + iconAndButtons) << caption.toStdString();
    }
}

} // namespace
