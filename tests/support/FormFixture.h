#pragma once
// A main window on a settings file in a fresh temporary folder, with scripted dialogs behind
// the dialog switch.

#include "DialogSwitch.h"
#include "PatientFile.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

// The settings file of `patient` with the nine history weights (dates "?", results "0") and the name.
inline QByteArray SettingsFile(PatientFile patient, const std::array<const char*, 9>& weights,
                               const QString& name = QStringLiteral("Marie"))
{
    for (int row = 1; row <= 9; ++row) {
        const QString n = QString::number(row);
        patient.texts.insert("aledDate" + n, QStringLiteral("?"));
        patient.texts.insert("aledPesee" + n, QString::fromLatin1(weights[static_cast<std::size_t>(row - 1)]));
        patient.texts.insert("aledRR" + n, QStringLiteral("0"));
    }
    patient.texts.insert(QStringLiteral("edNom"), name);
    return patient.Bytes();
}

inline constexpr std::array<const char*, 9> kEmptyHistory = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};

class FormFixture : public ::testing::Test {
protected:
    QString SettingsPath() const { return dir.filePath(QStringLiteral("kelmora.ini")); }

    void WriteSettings(const QByteArray& bytes) const
    {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadSettings() const
    {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The text that the settings file holds for the field named `field` (an empty name for the
    // sex buttons), or "(missing)" when the file lacks its key.
    QString StoredText(const QString& field) const
    {
        const PatientSetting& setting = SettingOf(field);
        return IniFile::FromBytes(ReadSettings()).ReadString(setting.section, setting.key, QStringLiteral("(missing)"));
    }

    // Creates the window on `settingsPath` (default: the fixture's file); the name prompt,
    // if shown, takes the next scripted answer.
    TForm1& Create(const QString& settingsPath = {})
    {
        form.reset();
        const QString help = dir.filePath(QStringLiteral("Kelmora.html"));
        form = std::make_unique<TForm1>(
            TForm1::Environment{settingsPath.isEmpty() ? SettingsPath() : settingsPath, &dialogSwitch, help});
        return *form;
    }
    // Creates, shows and activates the window, so that the first activation has run.
    TForm1& CreateShown()
    {
        Create();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    template <class T = QLineEdit>
    T* Field(const char* name) const
    {
        T* widget = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* name) const { return Field(name)->text(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    DialogSwitch dialogSwitch{dialogs};
    std::unique_ptr<TForm1> form;
};
