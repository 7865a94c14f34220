/*
 * Implements GraphDialogs with Qt's modal input and message dialogs, parented to parent_.
 */
#include "GraphDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace Dravento {

bool QtGraphDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    bool ok = false;
    const QString entered =
        QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, value, &ok);
    // On cancel the caller's value is left unchanged and false is returned.
    if (ok)
        value = entered;
    return ok;
}

void QtGraphDialogs::ShowMessage(const QString& text)
{
    // The box carries the application's name as its title.
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText); // shown as written, never as markup
    box.exec();
}

} // namespace Dravento
