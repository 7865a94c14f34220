// The about box component: its three texts and Execute, which shows a fresh dialog each time.

#include "FixedMemoryStatus.h"
#include "ModalDriver.h"
#include "QtPrinters.h"
#include "TAboutBox.h"
#include "TFAbout.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A missing label reads as "<no name>", so the comparison fails with a telling value instead of a
// null dereference.
QString LabelText(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// What one Execute showed, read while its dialog was open.
struct Shown {
    bool wasAbout = false;
    QString label1, label2, label3, physMem, physRes;
    // A QPointer turns null once its widget is deleted, which lets the test check that Execute
    // freed the dialog.
    QPointer<QWidget> dialog;
};

// Reads the open about dialog and closes it with its OK button.
void ReadAndClickOk(Shown& shown)
{
    // The handler runs while Execute is blocked in the open dialog; every field must be read
    // before the click closes it.
    WhenModalShown([&shown](QWidget* modal) {
        shown.wasAbout = qobject_cast<TFAbout*>(modal) != nullptr;
        shown.dialog = modal;
        shown.label1 = LabelText(modal, "Label1");
        shown.label2 = LabelText(modal, "Label2");
        shown.label3 = LabelText(modal, "Label3");
        shown.physMem = LabelText(modal, "lblPhysMem");
        shown.physRes = LabelText(modal, "lblPhysRes");
        // Without an OK button the window is closed directly, so Execute still returns and the
        // test does not hang.
        if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Button1")))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            modal->close();
    });
}

TEST(TAboutBoxTest, StartsWithTheMakersNoticeOnly)
{
    const TAboutBox box;
    EXPECT_EQ(box.ProductName(), QString());
    EXPECT_EQ(box.Version(), QString());
    EXPECT_EQ(box.Copyright(), TAboutBox::kDefaultCopyright);
    EXPECT_FALSE(box.Copyright().isEmpty());
    EXPECT_FALSE(box.Copyright().contains(QLatin1Char('\n')));
    EXPECT_LE(box.Copyright().size(), TAboutBox::kTextCapacity);
}

// 120 letters cycling from a to z. Each setter keeps the first 100, and a later shorter value
// replaces the cut one.
TEST(TAboutBoxTest, EveryTextKeepsItsFirstHundredCharacters)
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QChar(u'a' + i % 26);
    TAboutBox box;
    box.SetProductName(text);
    box.SetVersion(text);
    box.setProperty("Copyright", text); // the published property takes the same road
    EXPECT_EQ(box.ProductName(), text.left(100));
    EXPECT_EQ(box.Version(), text.left(100));
    EXPECT_EQ(box.Copyright(), text.left(100));

    box.SetProductName(QStringLiteral("Kelmora"));
    EXPECT_EQ(box.ProductName(), QStringLiteral("Kelmora"));
}

// Position 100 falls between the two units of the surrogate pair, so the whole character is
// dropped: 99 characters remain, not 100 ending in a lone high surrogate.
TEST(TAboutBoxTest, CutNeverSplitsACharacterOutsideTheBasicPlane)
{
    // 99 letters then a musical symbol (two UTF-16 units straddling the 100th position).
    const QString text = QString(99, QLatin1Char('x')) + QStringLiteral("\U0001D11E") + QStringLiteral("tail");
    TAboutBox box;
    box.SetProductName(text);
    EXPECT_EQ(box.ProductName(), QString(99, QLatin1Char('x')));
}

// 536870912 bytes and a load of 37 must show as 524, separator, 288 Ko and 63% free; the separator
// comes from the system locale, as in the dialog.
TEST(TAboutBoxTest, ExecuteShowsTheTextsAndMemoryThenFreesTheDialog)
{
    const FixedMemoryStatus memory(536870912, 37);
    TAboutBox box;
    box.SetMemoryStatusSource(&memory);
    box.SetProductName(QString(120, QLatin1Char('K')));
    box.SetVersion(QStringLiteral("Version 1.0 - Win9x - WinXP"));

    Shown shown;
    ReadAndClickOk(shown);
    box.Execute();

    EXPECT_TRUE(shown.wasAbout);
    EXPECT_EQ(shown.label1, QString(100, QLatin1Char('K')));
    EXPECT_EQ(shown.label2, QStringLiteral("Version 1.0 - Win9x - WinXP"));
    EXPECT_EQ(shown.label3, TAboutBox::kDefaultCopyright);
    const QString separator = QLocale::system().groupSeparator();
    EXPECT_EQ(shown.physMem, QStringLiteral("Mémoire physique totale : 524") + separator + QStringLiteral("288 Ko"));
    EXPECT_EQ(shown.physRes, QStringLiteral("Ressources système      : 63% libre."));
    EXPECT_TRUE(shown.dialog.isNull()) << "the dialog must be freed when Execute returns";
}

// Two Execute calls make two queries. The second status, 1073741824 bytes with a load of 80, shows
// as 1, 048, 576 Ko and 20% free.
TEST(TAboutBoxTest, EachExecuteReadsFreshMemoryFigures)
{
    const FixedMemoryStatus memory({{536870912, 37}, {1073741824, 80}});
    TAboutBox box;
    box.SetMemoryStatusSource(&memory);

    Shown first;
    ReadAndClickOk(first);
    box.Execute();
    Shown second;
    ReadAndClickOk(second);
    box.Execute();

    EXPECT_EQ(memory.queries(), 2u);
    EXPECT_EQ(first.physRes, QStringLiteral("Ressources système      : 63% libre."));
    EXPECT_EQ(second.physRes, QStringLiteral("Ressources système      : 20% libre."));
    const QString separator = QLocale::system().groupSeparator();
    EXPECT_EQ(second.physMem, QStringLiteral("Mémoire physique totale : 1") + separator + QStringLiteral("048")
                                  + separator + QStringLiteral("576 Ko"));
}

// A source that throws leaves the dialog unbuildable; Execute must then return without showing a
// window or leaving one behind.
TEST(TAboutBoxTest, ExecuteShowsNothingWhenTheDialogCannotBeCreated)
{
    const FailingMemoryStatus memory;
    TAboutBox box;
    box.SetMemoryStatusSource(&memory);

    // Closes whatever shows up, so that a wrongly shown dialog fails the test instead of hanging it.
    bool shownAnyway = false;
    WhenModalShown([&shownAnyway](QWidget* modal) {
        shownAnyway = true;
        modal->close();
    }, 1);
    box.Execute();
    // Lets pending events run before the top-level windows are inspected.
    QCoreApplication::processEvents();

    EXPECT_FALSE(shownAnyway);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFAbout*>(window), nullptr) << "a half-built dialog was left behind";
}

} // namespace
