// The patient settings file: the window's stored texts, verbatim, in the INI file
// beside the program, as PatientSettings.h lays them out and StoredFields.h binds them to the
// fields.

#include "TForm1.h"

#include "Errors.h"
#include "IniFile.h"
#include "PatientSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

#include <limits>

namespace {

const QString kOutsideEditCaption = QStringLiteral("Information");
const QString kOutsideEditText = QStringLiteral(
    "Le fichier du patient %1 a été modifié par un autre programme pendant que Kelmora était ouvert. "
    "Cette autre version est gardée telle quelle dans %2 ; Kelmora enregistre maintenant ses propres "
    "données dans %1.");

} // namespace

void TForm1::LetStoredFieldsHoldWholeTexts()
{
    // The file may hold texts of any length, and they are loaded and saved back whole; what
    // the user may type is limited by each field's validator, not by QLineEdit's own limit.
    for (QLineEdit* field : storedFields_.All())
        field->setMaxLength(std::numeric_limits<int>::max());
}

IniFile TForm1::LoadSettingsFile()
{
    try {
        outsideEdit_.RememberCurrent();
        return IniFile::Load(SettingsPath());
    } catch (const ReadError&) {
        settingsUnreadable_ = true;
        throw;
    }
}

void TForm1::SauveOptions()
{
    if (settingsUnreadable_)
        return;
    IniFile ini;
    try {
        if (const QString kept = outsideEdit_.KeepOutsideVersion(); !kept.isEmpty())
            dialogs_.Information(kOutsideEditCaption,
                                kOutsideEditText.arg(QDir::toNativeSeparators(QFileInfo(SettingsPath()).absoluteFilePath()),
                                                     QDir::toNativeSeparators(kept)));
        ini = IniFile::Load(SettingsPath());
    } catch (const ReadError&) {
        // Found unreadable after the start (replaced by a folder, by UTF-16 text): this save
        // fails, and the window keeps what it holds for a later one.
        throw WriteError(QDir::toNativeSeparators(QFileInfo(SettingsPath()).absoluteFilePath()));
    }
    SavePatientSettings(ini, [this](const PatientSetting& setting) {
        if (const QLineEdit* field = storedFields_.FieldOf(setting))
            return field->text();
        return SexButtonsValue(RadioButton1->isChecked(), RadioButton2->isChecked());
    });
    ini.Save(SettingsPath());
    outsideEdit_.RememberWritten(ini.ToBytes());
}

void TForm1::ChargeOptions()
{
    if (settingsUnreadable_)
        return;
    const IniFile ini = LoadSettingsFile();
    LoadPatientSettings(ini, [this](const PatientSetting& setting, const QString& value) {
        if (QLineEdit* field = storedFields_.FieldOf(setting)) {
            // Set as read: the validator of a field the user types into takes line breaks out
            // of what it judges, and a carriage return that the file holds stays until the
            // user edits the field.
            const QValidator* validator = field->validator();
            field->setValidator(nullptr);
            field->setText(value);
            field->setValidator(validator);
            return;
        }
        // Only a "1" checks a button, and the load never unchecks one; checking "Homme"
        // after "Femme" leaves "Homme" checked. No click: no focus move.
        const SexButtonsToCheck check = SexButtonsFromValue(value);
        if (check.woman)
            RadioButton1->setChecked(true);
        if (check.man)
            RadioButton2->setChecked(true);
    });
}
