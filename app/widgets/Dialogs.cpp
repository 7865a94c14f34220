#include "Dialogs.h"

#include "OnDemandPrinter.h"
#include "TypedTextValidator.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QMargins>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// The title bar's room beside its text, in title bar heights: the icon, the three buttons and
// the margins between them.
constexpr int kTitleBarControls = 5;

} // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

bool QtDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return graph_.InputQuery(caption, prompt, value);
}

void QtDialogs::ShowMessage(const QString& text)
{
    graph_.ShowMessage(text);
}

QString QtDialogs::InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                            int maxLength)
{
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(maxLength);
        edit->setValidator(new TypedTextValidator(edit, maxLength));
    }
    // Wide enough for its caption: the window manager's title bar shows it beside the window's
    // icon and its buttons, in the bold title font.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleBarHeight = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarControls * titleBarHeight;
    // The dialog's layout sets its size from its contents: the edit takes the width.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(width - margins.left() - margins.right());
    }
    // Centred on the screen, not on the window it belongs to.
    dialog.adjustSize();
    const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : defaultText;
}

void QtDialogs::Information(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtDialogs::Error(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, ErrorBoxText(message), QMessageBox::Ok,
                    parent_);
    // The messages quote what the user typed: shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::Question(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool QtDialogs::PrintDialog(QPrinter& printer)
{
    return RunPrintDialog(printer, parent_);
}
