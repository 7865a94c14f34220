#include "PatientSettings.h"

#include "BoolToChar.h"
#include "HistoryShape.h"
#include "IniFile.h"

#include <initializer_list>

namespace {


// A key of a section and the field it holds.
struct KeyOfSection {
    const char* key;
    const char* field; // nullptr for the sex buttons
};

// A section and its keys in the order of the save. A name with "%1" stands for one section per
// history row, numbered 1 to 9, as do its fields' names.
struct SectionOfFile {
    const char* name;
    bool erased;
    std::initializer_list<KeyOfSection> keys;
};

// The file, section by section, in the order of the save. Names are UTF-8.
const SectionOfFile kFile[] = {
    {"Patient", true,
     {
         {"Sexe", nullptr},
         {"Age", "edAge"},
         {"Taille", "edTaille"},
         {"PIni", "edPInitial"},
         {"MBasal", "edMB"},
         {"IMC", "edIMC"},
         {"PMin", "edPMin"},
         {"PMax", "edPMax"},
         {"Med", "edMediane"},
         {"Obj", "edObjectif"},
     }},
    {"Pesée%1", true,
     {
         {"Date", "aledDate%1"},
         {"Pesée", "aledPesee%1"},
         {"Résultat", "aledRR%1"},
     }},
    {"Enregistrement", false, {{"Nom", "edNom"}}},
};

void AddSection(std::vector<PatientSetting>& table, const SectionOfFile& section, const QString& row)
{
    const QString name = QString::fromUtf8(section.name);
    for (const KeyOfSection& key : section.keys) {
        PatientSetting setting;
        setting.section = row.isEmpty() ? name : name.arg(row);
        setting.key = QString::fromUtf8(key.key);
        setting.sexButtons = key.field == nullptr;
        if (key.field) {
            const QString field = QString::fromUtf8(key.field);
            setting.field = row.isEmpty() ? field : field.arg(row);
        }
        setting.sectionErased = section.erased;
        table.push_back(setting);
    }
}

std::vector<PatientSetting> BuildTable()
{
    std::vector<PatientSetting> table;
    for (const SectionOfFile& section : kFile) {
        if (!QString::fromUtf8(section.name).contains(QLatin1String("%1"))) {
            AddSection(table, section, QString());
            continue;
        }
        for (int row = 1; row <= kHistoryRows; ++row)
            AddSection(table, section, QString::number(row));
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
