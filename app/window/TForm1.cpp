// The main window's life: creation steps, first activation, focus rules, closing.

#include "TForm1.h"

#include "DraventoGraph.h"
#include "DecimalSeparator.h"
#include "HelpViewer.h"
#include "KelmoraResources.h"
#include "MenuAndToolBar.h"
#include "PatientFileSession.h"
#include "TAboutBox.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString kCaptionBeforeName = QStringLiteral("Kelmora 1.0 - Surveillance du poids de ");
const QString kCaptionWithName = QStringLiteral("Kelmora 1.0 - Suivi du poids de ");
const QString kNamePromptCaption = QStringLiteral("Suivi du poids de...");
const QString kNamePrompt = QStringLiteral("Entrez votre nom :");
constexpr int kNameMaxLength = 255;
const QString kQuitUnsavedQuestion =
    QStringLiteral("L'enregistrement dans %1 a échoué. Quitter sans enregistrer ?");

} // namespace

TForm1::TForm1(const Environment& environment, QWidget* parent)
    : QMainWindow(parent), environment_(environment), dialogs_(*environment.dialogs),
      session_(*environment.session)
{
    session_.SetMessages([this](const SessionMessage& message) { ShowSessionMessage(message); });
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaptionBeforeName);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    InitKelmoraResources();
    BuildLayout();
    BuildMenuAndToolBar(*this, *ToolBarBand,
                        [this](CommandHandler handler) { Guarded([this, handler] { (this->*handler)(); }); });
    LetStoredFieldsHoldWholeTexts();
    FixSize();
    AboutBox1 = new TAboutBox(this);
    AboutBox1->setObjectName(QStringLiteral("AboutBox1"));
    AboutBox1->SetProductName(QStringLiteral("Kelmora"));
    AboutBox1->SetVersion(QStringLiteral("Version 1.0 - Win9x - WinXP"));

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    DateEdit1->installEventFilter(this);
    InstallKeyFilters();

    // Until the creation steps choose otherwise, the window opens in the age field.
    edAge->setFocus();
    Guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // The session outlives the window: its later messages have nowhere to go.
    session_.SetMessages({});
    FormDestroy();
}

void TForm1::FormDestroy()
{
    CloseAllHelpWindows();
}

void TForm1::FormCreate()
{
    Dravento::SetDecimalSeparator(QLatin1Char(','));
    DateEdit1->setDate(QDate::currentDate());
    ChargeOptions();
    if (edNom->text().isEmpty()) {
        AskUserName();
        SauveOptions();
    }
    // "[*]" in a caption is Qt's mark for unsaved changes; doubled, it shows as typed.
    captionName_ = edNom->text();
    setWindowTitle(kCaptionWithName + QString(captionName_).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    FirstTabFocus()->setFocus();
}

void TForm1::AskUserName()
{
    edNom->setText(dialogs_.InputBox(kNamePromptCaption, kNamePrompt, QString(), kNameMaxLength));
}

QWidget* TForm1::FirstTabFocus() const
{
    return edAge->text().isEmpty() ? static_cast<QWidget*>(edAge) : edPS;
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        Guarded([this] { FormActivate(); });
    }
}

void TForm1::FormActivate()
{
    ChargeOptions();
    DessinerGraphique();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize()
{
    DraventoGraph1->ResizeGraph();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TForm1::FormCloseQuery()
{
    bool saved = false;
    const bool failedBefore = closeSaveFailed_;
    try {
        SauveOptions();
        saved = true;
    } catch (const KelmoraError& error) {
        // The first failure is shown as any error; from the second on, the user may leave
        // without saving. Unattended, the error goes to standard error every time.
        if (!failedBefore || dialogs_.Unattended())
            dialogs_.Error(error.message());
        closeSaveFailed_ = true;
    }
    // A file that cannot be read is not saved over: the program may quit without writing. A
    // close that nobody attends (a signal) quits whatever the save gave.
    if (saved || session_.Unreadable() || dialogs_.Unattended())
        return true;
    if (!failedBefore)
        return false;
    return dialogs_.Question(kApplicationTitle, kQuitUnsavedQuestion.arg(session_.ShownPath()));
}

void TForm1::SaveUnattended()
{
    const DialogSwitch::UnattendedWhile nobodyThere(dialogs_);
    Guarded([this] { SauveOptions(); });
}

void TForm1::ShowTabQuietly(QWidget* tab)
{
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentWidget(tab);
}

void TForm1::PageControl1Change()
{
    if (PageControl1->currentWidget() == TabSheet1)
        FirstTabFocus()->setFocus(Qt::OtherFocusReason);
}

void TForm1::RadioButton1Click()
{
    edAge->setFocus(Qt::OtherFocusReason);
}

void TForm1::DateEdit1Exit()
{
    // Posted, so that the focus change under way completes first and edPS wins.
    QMetaObject::invokeMethod(
        this, [this] { edPS->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Tab leaves the date field as it leaves any text field (not to its next date section).
    if (watched == DateEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            edPS->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (watched == DateEdit1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for another control of this window; not the calendar popup, not another
        // window, not the menu bar (opened with Alt or an access key: menus are no controls).
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::MenuBarFocusReason)
            DateEdit1Exit();
    }
    return QMainWindow::eventFilter(watched, event);
}
