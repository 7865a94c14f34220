#pragma once
// A patient file as tests, benchmarks and fuzzers build and read it: the stored values by the
// window's field names, written and read by the program's own save and load sequences, so that
// they follow the file's layout wherever it changes.

#include "IniFile.h"
#include "PatientSettings.h"
#include "Windows1252.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The name of every field whose text the file stores, in the order of the file.
inline QStringList StoredFieldNames()
{
    QStringList names;
    for (const PatientSetting& setting : PatientSettingsTable()) {
        if (!setting.sexButtons)
            names << setting.field;
    }
    return names;
}

// The setting that stores the field named `field`; an empty name gives the sex buttons' setting.
inline const PatientSetting& SettingOf(const QString& field)
{
    for (const PatientSetting& setting : PatientSettingsTable()) {
        if (setting.sexButtons ? field.isEmpty() : setting.field == field)
            return setting;
    }
    qFatal("no stored field %s", qPrintable(field));
}

// Lines of a file laid out by hand, in the file's bytes: the section line of a setting, and its
// key with a value.
inline QByteArray SectionLine(const PatientSetting& setting)
{
    return '[' + Dravento::ToWindows1252(setting.section) + ']';
}
inline QByteArray KeyLine(const PatientSetting& setting, const QByteArray& value)
{
    return Dravento::ToWindows1252(setting.key) + '=' + value;
}

struct PatientFile {
    // The sex buttons' value as the file holds it: "10" a woman, "01" a man.
    QString sex;
    // Each stored field's text by the field's name; a field not given is empty.
    QHash<QString, QString> texts;

    QString Value(const PatientSetting& setting) const
    {
        return setting.sexButtons ? sex : texts.value(setting.field);
    }
    void SetValue(const PatientSetting& setting, const QString& value)
    {
        if (setting.sexButtons)
            sex = value;
        else
            texts.insert(setting.field, value);
    }

    // The program's save of these values into `ini`.
    void SaveInto(IniFile& ini) const
    {
        SavePatientSettings(ini, [this](const PatientSetting& setting) { return Value(setting); });
    }
    // The bytes of a file that holds nothing else.
    QByteArray Bytes() const
    {
        IniFile ini;
        SaveInto(ini);
        return ini.ToBytes();
    }

    // What the program's load reads from `ini`.
    static PatientFile Read(const IniFile& ini)
    {
        PatientFile file;
        LoadPatientSettings(ini, [&file](const PatientSetting& setting, const QString& value) {
            file.SetValue(setting, value);
        });
        return file;
    }
    static PatientFile FromBytes(const QByteArray& bytes) { return Read(IniFile::FromBytes(bytes)); }
};

// A patient of 40, 1,75 m and 85 kg with the initial status done; `sex` as the file holds it.
inline PatientFile StatusDone(const QString& sex)
{
    return {sex,
            {{"edAge", "40"}, {"edTaille", "1,75"}, {"edPInitial", "85"}, {"edMB", "1845"}, {"edIMC", "27,76"},
             {"edPMin", "64"}, {"edPMax", "79"}, {"edMediane", "71,5"}, {"edObjectif", "- 6"}}};
}
