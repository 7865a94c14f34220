#pragma once
// The main window on a stored patient, with what the handler tests read back: every
// field's text, the BMI colour, the graph and its picture, and the error boxes shown.

#include "ComputeTestSupport.h"
#include "DraventoGraph.h"
#include "ErrorReporting.h"
#include "FormFixture.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPalette>

#include <array>
#include <map>
#include <string>

// A male patient of 40, 1,75 m, 85 kg, initial status done.
inline const PatientFile kMalePatient = StatusDone(QStringLiteral("01"));

class HandlersFixture : public FormFixture {
protected:
    Dravento::TDraventoGraph* Graph() const { return Field<Dravento::TDraventoGraph>("DraventoGraph1"); }
    void SetText(const char* name, const QString& text) const { Field(name)->setText(text); }

    // Runs a command as the window's entry points do: its error goes to the error box.
    template <class Handler>
    void Run(Handler&& handler)
    {
        ReportErrors(dialogs, std::forward<Handler>(handler));
    }

    // Everything a failed command must leave as it was: each named field's text, the BMI
    // field's background and the settings file.
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> state;
        for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (!edit->objectName().isEmpty())
                state[edit->objectName().toStdString()] = edit->text().toStdString();
        }
        state["edIMC colour"] = BmiColour().name().toStdString();
        state["settings file"] = ReadSettings().toStdString();
        return state;
    }
    QColor BmiColour() const { return Field("edIMC")->palette().color(QPalette::Base); }
    QColor WindowColour() const { return QApplication::palette(Field("edIMC")).color(QPalette::Base); }

    // The graph's picture, as a digest that failure messages can print.
    std::string PictureDigest() const
    {
        const QImage& picture = Graph()->Picture();
        const QByteArray bits(reinterpret_cast<const char*>(picture.constBits()),
                              static_cast<qsizetype>(picture.sizeInBytes()));
        return QStringLiteral("%1x%2 ").arg(picture.width()).arg(picture.height()).toStdString()
               + QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex().toStdString();
    }

    // The history as "date|weight|result" per row, row 1 first.
    QStringList History() const
    {
        QStringList rows;
        for (int row = 1; row <= 9; ++row) {
            const QByteArray n = QByteArray::number(row);
            rows << Text("aledDate" + n) + '|' + Text("aledPesee" + n) + '|' + Text("aledRR" + n);
        }
        return rows;
    }
    QString Text(const QByteArray& name) const { return FormFixture::Text(name.constData()); }
    using FormFixture::Text;
};
