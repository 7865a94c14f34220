// The patient settings file: the window's stored texts, verbatim, in the INI file
// beside the program.

#include "TForm1.h"

#include "BoolToChar.h"
#include "Errors.h"
#include "IniFile.h"

#include <QLineEdit>
#include <QRadioButton>

#include <limits>
#include <vector>

namespace {

const QString kPatient = QStringLiteral("Patient");
const QString kRegistration = QStringLiteral("Enregistrement");
const QString kDate = QStringLiteral("Date");
const QString kWeight = QStringLiteral("Pesée");
const QString kResult = QStringLiteral("Résultat");

QString WeighInSection(int row)
{
    return QStringLiteral("Pesée") + QString::number(row);
}

} // namespace

std::array<std::pair<QString, QLineEdit*>, 9> TForm1::StoredPatientFields() const
{
    return {{
        {QStringLiteral("Age"), edAge},
        {QStringLiteral("Taille"), edTaille},
        {QStringLiteral("PIni"), edPInitial},
        {QStringLiteral("MBasal"), edMB},
        {QStringLiteral("IMC"), edIMC},
        {QStringLiteral("PMin"), edPMin},
        {QStringLiteral("PMax"), edPMax},
        {QStringLiteral("Med"), edMediane},
        {QStringLiteral("Obj"), edObjectif},
    }};
}

IniFile TForm1::LoadSettingsFile()
{
    try {
        return IniFile::Load(SettingsPath());
    } catch (const ReadError&) {
        settingsUnreadable_ = true;
        throw;
    }
}

void TForm1::LetStoredFieldsHoldWholeTexts()
{
    // The file may hold texts of any length, and they are loaded and saved back whole; what
    // the user may type is limited by each field's validator, not by QLineEdit's own limit.
    std::vector<QLineEdit*> fields = {edNom};
    for (const auto& stored : StoredPatientFields())
        fields.push_back(stored.second);
    for (std::size_t row = 0; row < 9; ++row)
        fields.insert(fields.end(), {aledDate[row], aledPesee[row], aledRR[row]});
    for (QLineEdit* field : fields)
        field->setMaxLength(std::numeric_limits<int>::max());
}

void TForm1::SauveOptions()
{
    if (settingsUnreadable_)
        return;
    IniFile ini = LoadSettingsFile();
    const QString sex = QString(QLatin1Char(BoolToChar(RadioButton1->isChecked())))
                        + QLatin1Char(BoolToChar(RadioButton2->isChecked()));
    ini.EraseSection(kPatient);
    ini.WriteString(kPatient, QStringLiteral("Sexe"), sex);
    for (const auto& [key, field] : StoredPatientFields())
        ini.WriteString(kPatient, key, field->text());
    for (int row = 1; row <= 9; ++row) {
        const QString section = WeighInSection(row);
        ini.EraseSection(section);
        ini.WriteString(section, kDate, aledDate[row - 1]->text());
        ini.WriteString(section, kWeight, aledPesee[row - 1]->text());
        ini.WriteString(section, kResult, aledRR[row - 1]->text());
    }
    ini.WriteString(kRegistration, QStringLiteral("Nom"), edNom->text());
    ini.Save(SettingsPath());
}

void TForm1::ChargeOptions()
{
    if (settingsUnreadable_)
        return;
    const IniFile ini = LoadSettingsFile();

    // Only a "1" checks a button, and the load never unchecks one; checking "Homme"
    // after "Femme" leaves "Homme" checked. No click: no focus move.
    const QString sex = ini.ReadString(kPatient, QStringLiteral("Sexe"));
    if (sex.size() >= 1 && sex[0] == QLatin1Char('1'))
        RadioButton1->setChecked(true);
    if (sex.size() >= 2 && sex[1] == QLatin1Char('1'))
        RadioButton2->setChecked(true);

    for (const auto& [key, field] : StoredPatientFields())
        field->setText(ini.ReadString(kPatient, key));
    for (int row = 1; row <= 9; ++row) {
        const QString section = WeighInSection(row);
        aledDate[row - 1]->setText(ini.ReadString(section, kDate));
        aledPesee[row - 1]->setText(ini.ReadString(section, kWeight));
        aledRR[row - 1]->setText(ini.ReadString(section, kResult));
    }
    edNom->setText(ini.ReadString(kRegistration, QStringLiteral("Nom")));
}
