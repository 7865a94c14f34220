// The about dialog's frame, layout, fonts and focus, and the etched separator it draws.

#include "FixedMemoryStatus.h"
#include "TFAbout.h"
#include "TLine.h"
#include "TextContrast.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The fixture builds one dialog per test from fixed memory figures. `memory` is declared before
// `dialog`, so it is already constructed when the dialog's constructor receives it.
class TFAboutTest : public testing::Test {
protected:
    TFAboutTest() : dialog(memory)
    {
        dialog.SetProductTexts(QStringLiteral("Kelmora"), QStringLiteral("Version 1.0 - Win9x - WinXP"),
                               QStringLiteral("Copyright © 2004 Ateliers Merlonne"));
    }
    // Looks up a child by object name and type; the result is null when no child has that name or
    // it is of another type.
    template <typename T = QWidget>
    T* Control(const char* name)
    {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }

    FixedMemoryStatus memory{536870912, 37};
    TFAbout dialog;
};

// Equal minimum, maximum and current sizes fix the frame at 294x268. Only the close button remains
// in the title bar, and the dialog has no parent.
TEST_F(TFAboutTest, IsAFixedSizeDialogWithOnlyACloseButton)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("A propos de..."));
    EXPECT_EQ(dialog.size(), QSize(294, 268));
    EXPECT_EQ(dialog.minimumSize(), QSize(294, 268));
    EXPECT_EQ(dialog.maximumSize(), QSize(294, 268));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialog.parentWidget(), nullptr);
}

struct Placement {
    const char* name;
    QPoint position;
    // An invalid size means the control must take its size hint.
    QSize size; // invalid: as large as the text
};

// Image1 sits at -4,-4, so the 298-pixel banner overhangs the dialog's edges. Line1 and Line2 lie
// one pixel apart, one above the other.
TEST_F(TFAboutTest, PlacesEveryControl)
{
    const Placement placements[] = {
        {"Image1", {-4, -4}, {298, 81}},   {"FImage", {23, 95}, {34, 34}},     {"Label1", {88, 96}, {}},
        {"Label2", {88, 120}, {}},         {"Label3", {88, 136}, {}},          {"Line1", {86, 158}, {196, 9}},
        {"Line2", {86, 159}, {196, 9}},    {"lblPhysMem", {86, 173}, {}},      {"lblPhysRes", {86, 193}, {}},
        {"Button1", {208, 223}, {74, 26}},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        QWidget* control = Control(placement.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->pos(), placement.position);
        EXPECT_EQ(control->size(), placement.size.isValid() ? placement.size : control->sizeHint());
    }
    EXPECT_EQ(Control<QPushButton>("Button1")->text(), QStringLiteral("OK"));
}

// Button1 must be the only child with a focus policy, and it must be the default button, so Enter
// activates it.
TEST_F(TFAboutTest, OkButtonIsTheOnlyControlTakingTheFocus)
{
    QStringList focusable;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            focusable << child->objectName();
    }
    EXPECT_EQ(focusable, QStringList{QStringLiteral("Button1")});
    EXPECT_TRUE(Control<QPushButton>("Button1")->isDefault());
}

// Body text is 11-pixel Liberation Sans; the product name is bold at 13 pixels.
TEST_F(TFAboutTest, UsesTheDialogFontAndABoldProductName)
{
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_EQ(Control("Label2")->font().pixelSize(), 11);
    EXPECT_EQ(Control("Label1")->font().pixelSize(), 13);
    EXPECT_TRUE(Control("Label1")->font().bold());
}

// Black text as on a classic grey dialog; on a dark theme's window a light one that reads.
TEST(TFAboutColours, TextIsBlackOnALightThemeAndReadableOnADarkOne)
{
    // The application palette is global, so it is saved here and restored after the dark case,
    // whatever the checks found.
    const QPalette before = QApplication::palette();
    FixedMemoryStatus memory{536870912, 37};
    {
        TFAbout light(memory);
        EXPECT_EQ(light.palette().color(QPalette::WindowText).name(), QColor(Qt::black).name());
    }
    // A palette built from one dark grey colour. The dialog's text must then reach the readable
    // contrast ratio against its window colour.
    QApplication::setPalette(QPalette(QColor(0x35, 0x35, 0x35)));
    {
        TFAbout dark(memory);
        EXPECT_GE(ContrastRatio(dark.palette().color(QPalette::Window), dark.palette().color(QPalette::WindowText)),
                  kReadableContrast);
    }
    QApplication::setPalette(before);
}

// The window icon is swapped for a red 32-pixel picture only while the second dialog is built.
// FImage must keep the picture it took then, since its centre is still red after the icon is
// restored.
TEST_F(TFAboutTest, ShowsBannerAndApplicationIcon)
{
    const QPixmap banner = Control<QLabel>("Image1")->pixmap();
    EXPECT_EQ(banner.size(), QSize(298, 81)) << "the banner picture must come from the resources";

    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(icon));
    const FixedMemoryStatus other(536870912, 37);
    const TFAbout withIcon(other);
    QApplication::setWindowIcon(before);
    const QImage shown = withIcon.findChild<QLabel*>(QStringLiteral("FImage"))->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(Qt::red));
}

// The test expects a black row at y 162 over a white row at y 163 from x 86 to 281. Nothing black
// at 282 marks the 196-pixel length.
TEST_F(TFAboutTest, DrawsAnEtchedSeparatorBlackAboveWhite)
{
    const QImage picture = dialog.grab().toImage();
    for (int x : {86, 180, 281}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(picture.pixelColor(x, 162), QColor(Qt::black));
        EXPECT_EQ(picture.pixelColor(x, 163), QColor(Qt::white));
    }
    EXPECT_NE(picture.pixelColor(282, 162), QColor(Qt::black)) << "the line is 196 pixels long";
}

} // namespace
