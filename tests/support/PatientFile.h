#pragma once
// A patient file as tests, benchmarks and fuzzers build and read it: the stored values by the
// window's field names, written and read by the program's own save and load sequences, so that
// they follow the file's layout wherever it changes. The names are the tests' own statement of
// which field holds which value; a test of the window's binding holds the window to them.

#include "IniFile.h"
#include "PatientSettings.h"
#include "Windows1252.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The objectName of the window's field that holds `setting`'s text; empty for the sex value,
// which the two sex buttons hold.
inline QString FieldNameOf(const PatientSetting& setting)
{
    const QString row = QString::number(setting.row);
    switch (setting.value) {
    case PatientValue::Sex:
        return QString();
    case PatientValue::Age:
        return QStringLiteral("edAge");
    case PatientValue::Height:
        return QStringLiteral("edTaille");
    case PatientValue::InitialWeight:
        return QStringLiteral("edPInitial");
    case PatientValue::BasalMetabolism:
        return QStringLiteral("edMB");
    case PatientValue::BodyMassIndex:
        return QStringLiteral("edIMC");
    case PatientValue::MinimumWeight:
        return QStringLiteral("edPMin");
    case PatientValue::MaximumWeight:
        return QStringLiteral("edPMax");
    case PatientValue::Median:
        return QStringLiteral("edMediane");
    case PatientValue::Objective:
        return QStringLiteral("edObjectif");
    case PatientValue::WeighInDate:
        return QStringLiteral("aledDate") + row;
    case PatientValue::WeighInWeight:
        return QStringLiteral("aledPesee") + row;
    case PatientValue::WeighInResult:
        return QStringLiteral("aledRR") + row;
    case PatientValue::UserName:
        return QStringLiteral("edNom");
    }
    return QString();
}

inline bool IsSexValue(const PatientSetting& setting)
{
    return setting.value == PatientValue::Sex;
}

// The name of every field whose text the file stores, in the order of the file.
inline QStringList StoredFieldNames()
{
    QStringList names;
    for (const PatientSetting& setting : PatientSettingsTable()) {
        if (!IsSexValue(setting))
            names << FieldNameOf(setting);
    }
    return names;
}

// The setting that stores the field named `field`; an empty name gives the sex buttons' setting.
inline const PatientSetting& SettingOf(const QString& field)
{
    for (const PatientSetting& setting : PatientSettingsTable()) {
        if (FieldNameOf(setting) == field)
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
        return IsSexValue(setting) ? sex : texts.value(FieldNameOf(setting));
    }
    void SetValue(const PatientSetting& setting, const QString& value)
    {
        if (IsSexValue(setting))
            sex = value;
        else
            texts.insert(FieldNameOf(setting), value);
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
