/*
 * Builds the fixed-size about dialog. The constructor sets the frame, font and text colour, lays
 * out every control at fixed pixel positions, centres the dialog on the active window's screen,
 * and last fills the icon and memory lines from the given source. The product texts are set
 * afterwards with SetProductTexts. Each text setter resizes its label to fit, and Button1 closes
 * the dialog with accept.
 */
#include "TFAbout.h"

#include "AboutTexts.h"
#include "KelmoraResources.h"
#include "MemoryStatus.h"
#include "TLine.h"
#include "TextContrast.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

namespace {

// A label at (x, y), as wide and high as its text.
QLabel* PlaceLabel(QWidget* parent, const char* name, int x, int y)
{
    // Given the dialog as parent, so the dialog deletes the label with itself.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    return label;
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    // Labels get no size when placed; each new text resizes the label to fit, so a longer text is
    // never clipped.
    label->adjustSize();
}

} // namespace

TFAbout::TFAbout(const MemoryStatusSource& memory, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(QStringLiteral("A propos de..."));
    // A dialog frame with the close button only: no help, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The same constants drive CentreOnScreen's offset.
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11); // 8 pt at 96 dpi
    setFont(font);
    // Black text, unless the theme's dark window colour would swallow it.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ReadableTextColour(colours.color(QPalette::Window), Qt::black));
    setPalette(colours);

    BuildControls();
    CentreOnScreen();
    // Runs last because it writes into FImage and the memory labels built above; an exception from
    // Query leaves the constructor.
    FormCreate(memory);
}

void TFAbout::BuildControls()
{
    InitKelmoraResources();

    // Placed at -4,-4, so the banner's first four rows and columns fall outside the client area.
    Image1 = PlaceLabel(this, "Image1", -4, -4);
    Image1->setPixmap(AboutBanner(devicePixelRatioF()));
    Image1->resize(298, 81);

    FImage = PlaceLabel(this, "FImage", 23, 95);
    FImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FImage->resize(34, 34);

    Label1 = PlaceLabel(this, "Label1", 88, 96);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13); // 10 pt
    Label1->setFont(bold);
    Label2 = PlaceLabel(this, "Label2", 88, 120);
    Label3 = PlaceLabel(this, "Label3", 88, 136);

    // The groove: the line sits on row 4 of each 9-pixel-high control.
    Line1 = new TLine(Qt::black, this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(86, 158, 196, 9);
    Line2 = new TLine(Qt::white, this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setGeometry(86, 159, 196, 9);

    lblPhysMem = PlaceLabel(this, "lblPhysMem", 86, 173);
    lblPhysRes = PlaceLabel(this, "lblPhysRes", 86, 193);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(208, 223, 74, 26);
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    Button1->setDefault(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &TFAbout::Button1Click);
}

void TFAbout::CentreOnScreen()
{
    // The screen of the window the user is working in, so the dialog opens where they look.
    const QWidget* active = QApplication::activeWindow();
    // Without an active window the primary screen is used; with no screen at all the placement is
    // left to the window manager.
    const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // An available area of 1920x1040 at the origin has centre (959,519); minus (147,134) the
    // dialog's corner goes to (812,385).
    move(area.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
}

void TFAbout::FormCreate(const MemoryStatusSource& memory)
{
    const QIcon icon = QApplication::windowIcon();
    // A null application icon leaves FImage empty.
    if (!icon.isNull())
        FImage->setPixmap(icon.pixmap(QSize(32, 32), devicePixelRatioF()));

    // Sounds on every opening, before the memory figures are read.
    QApplication::beep();

    const MemoryStatus status = memory.Query();
    // With a space as the group separator, 17179869184 bytes give 16777216 Ko, shown as "16 777
    // 216 Ko".
    SetLabelText(lblPhysMem, PhysicalMemoryText(status.totalPhysicalBytes, QLocale::system().groupSeparator()));
    SetLabelText(lblPhysRes, FreeResourcesText(status.memoryLoadPercent));
}

void TFAbout::SetProductTexts(const QString& productName, const QString& version, const QString& copyright)
{
    SetLabelText(Label1, productName);
    SetLabelText(Label2, version);
    SetLabelText(Label3, copyright);
}

void TFAbout::Button1Click()
{
    accept();
}
