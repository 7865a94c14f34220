#pragma once
// Every modal dialog the program shows, behind one interface so that tests can
// script the answers and read back what was shown. QtDialogs is the real one.

#include "GraphDialogs.h"

#include <QString>

class QPrinter;
class QWidget;

// The application title: task bar text and caption of the error box.
inline const QString kApplicationTitle = QStringLiteral("Kelmora 1.0");

class Dialogs : public Dravento::GraphDialogs {
public:
    // Modal input box with OK and "Annuler", centred on the screen; returns the edited text
    // after OK and `defaultText` after cancel. The edit takes one line of at most `maxLength`
    // characters.
    virtual QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                             int maxLength) = 0;
    // Modal message box with the information icon and one OK button. Message boxes show
    // their texts as plain text.
    virtual void Information(const QString& caption, const QString& text) = 0;
    // The standard error box: caption kApplicationTitle, error icon, OK. `message` is shown as
    // ErrorBoxText(message) gives it.
    virtual void Error(const QString& message) = 0;
    // Modal message box with the question icon and the buttons "Oui" and "Non" (O and N press
    // them; "Non" is the default and Escape's); true for "Oui".
    virtual bool Question(const QString& caption, const QString& text) = 0;
    // The print dialog; true when the user confirmed it, `printer` then holds the choice.
    virtual bool PrintDialog(QPrinter& printer) = 0;
};

// The text of the error box: the message, with a full stop added when its last
// character sorts after the full stop (so "!" and "." endings get none).
QString ErrorBoxText(const QString& message);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent), graph_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; graph_ = Dravento::QtGraphDialogs(parent); }

    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void ShowMessage(const QString& text) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                     int maxLength) override;
    void Information(const QString& caption, const QString& text) override;
    void Error(const QString& message) override;
    bool Question(const QString& caption, const QString& text) override;
    bool PrintDialog(QPrinter& printer) override;

private:
    QWidget* parent_;
    Dravento::QtGraphDialogs graph_;
};
