#include "PatientSettings.h"

#include "BoolToChar.h"
#include "HistoryShape.h"
#include "IniFile.h"

#include <initializer_list>

namespace {

// A key of a section and the value it holds.
struct KeyOfSection {
    const char* key;
    PatientValue value;
};

// A section and its keys in the order of the save. A name with "%1" stands for one section per
// history row, numbered 1 to 9.
struct SectionOfFile {
    const char* name;
    bool erased;
    std::initializer_list<KeyOfSection> keys;
};

// The file, section by section, in the order of the save. Names are UTF-8.
const SectionOfFile kFile[] = {
    {"Patient", true,
     {
         {"Sexe", PatientValue::Sex},
         {"Age", PatientValue::Age},
         {"Taille", PatientValue::Height},
         {"PIni", PatientValue::InitialWeight},
         {"MBasal", PatientValue::BasalMetabolism},
         {"IMC", PatientValue::BodyMassIndex},
         {"PMin", PatientValue::MinimumWeight},
         {"PMax", PatientValue::MaximumWeight},
         {"Med", PatientValue::Median},
         {"Obj", PatientValue::Objective},
     }},
    {"Pesée%1", true,
     {
         {"Date", PatientValue::WeighInDate},
         {"Pesée", PatientValue::WeighInWeight},
         {"Résultat", PatientValue::WeighInResult},
     }},
    {"Enregistrement", false, {{"Nom", PatientValue::UserName}}},
};

// The section's keys; `row` is the history row of a per-row section, 0 for the others.
void AddSection(std::vector<PatientSetting>& table, const SectionOfFile& section, int row)
{
    const QString name = QString::fromUtf8(section.name);
    for (const KeyOfSection& key : section.keys) {
        PatientSetting setting;
        setting.section = row == 0 ? name : name.arg(row);
        setting.key = QString::fromUtf8(key.key);
        setting.value = key.value;
        setting.row = row;
        setting.sectionErased = section.erased;
        table.push_back(setting);
    }
}

std::vector<PatientSetting> BuildTable()
{
    std::vector<PatientSetting> table;
    for (const SectionOfFile& section : kFile) {
        if (!QString::fromUtf8(section.name).contains(QLatin1String("%1"))) {
            AddSection(table, section, 0);
            continue;
        }
        for (int row = 1; row <= kHistoryRows; ++row)
            AddSection(table, section, row);
    }
    return table;
}

} // namespace

const std::vector<PatientSetting>& PatientSettingsTable()
{
    static const std::vector<PatientSetting> table = BuildTable();
    return table;
}

QString SexButtonsValue(bool womanChecked, bool manChecked)
{
    // Two statements, so that "Femme" is asked first.
    QString value(QLatin1Char(BoolToChar(womanChecked)));
    value += QLatin1Char(BoolToChar(manChecked));
    return value;
}

SexButtonsToCheck SexButtonsFromValue(const QString& value)
{
    const auto isOne = [&value](qsizetype at) { return value.size() > at && value[at] == QLatin1Char('1'); };
    return {isOne(0), isOne(1)};
}

void SavePatientSettings(IniFile& ini, const std::function<QString(const PatientSetting&)>& valueOf)
{
    const QString* previous = nullptr;
    for (const PatientSetting& setting : PatientSettingsTable()) {
        if (setting.sectionErased && (!previous || *previous != setting.section))
            ini.EraseSection(setting.section);
        ini.WriteString(setting.section, setting.key, valueOf(setting));
        previous = &setting.section;
    }
}

void LoadPatientSettings(const IniFile& ini, const std::function<void(const PatientSetting&, const QString&)>& take)
{
    for (const PatientSetting& setting : PatientSettingsTable())
        take(setting, ini.ReadString(setting.section, setting.key));
}
