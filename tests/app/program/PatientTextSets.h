#pragma once
// Two complete, different sets of the stored texts of the main window, shared by the helper
// program that saves them in a loop and by the test that kills it.

#include "PatientFile.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>

// The text of `field` in set 0 or set 1. Set 1's texts are longer, so that the two files differ
// in size and a half-written file could not pass for either.
inline QString PatientSetText(int set, const QString& field)
{
    return set == 0 ? QStringLiteral("A %1").arg(field)
                    : QStringLiteral("B %1 ").arg(field) + QString(60, QLatin1Char('b'));
}

// Set 0 is a woman, set 1 a man.
inline bool PatientSetIsWoman(int set)
{
    return set == 0;
}

// Puts set `set` into the window's fields and sex buttons.
inline void FillPatientSet(QWidget& window, int set)
{
    for (const QString& name : StoredFieldNames())
        window.findChild<QLineEdit*>(name)->setText(PatientSetText(set, name));
    const char* button = PatientSetIsWoman(set) ? "RadioButton1" : "RadioButton2";
    window.findChild<QRadioButton*>(QLatin1String(button))->setChecked(true);
}

// The set the window holds: 0 or 1 when every stored text and the sex button are those of
// one set, -1 for anything else (a mix, or texts of neither).
inline int PatientSetShown(const QWidget& window)
{
    for (int set = 0; set <= 1; ++set) {
        bool all = window.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked()
                   == PatientSetIsWoman(set);
        for (const QString& name : StoredFieldNames())
            all = all && window.findChild<QLineEdit*>(name)->text() == PatientSetText(set, name);
        if (all)
            return set;
    }
    return -1;
}
