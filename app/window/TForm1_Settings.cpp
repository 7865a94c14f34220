// The patient settings file: the window's stored texts, verbatim, in the INI file
// beside the program, as PatientSettings.h lays them out and StoredFields.h binds them to the
// fields, through the session that owns the file for the run; the session's messages shown.

#include "TForm1.h"

#include "PatientFileSession.h"
#include "PatientSettings.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

#include <limits>

namespace {

const QString kInformationCaption = QStringLiteral("Information");

} // namespace

void TForm1::LetStoredFieldsHoldWholeTexts()
{
    // The file may hold texts of any length, and they are loaded and saved back whole; what
    // the user may type is limited by each field's validator, not by QLineEdit's own limit.
    for (QLineEdit* field : storedFields_.All())
        field->setMaxLength(std::numeric_limits<int>::max());
}

const QString& TForm1::SettingsPath() const
{
    return session_.Path();
}

void TForm1::ShowSessionMessage(const SessionMessage& message)
{
    if (message.kind == SessionMessage::Kind::Error)
        dialogs_.Error(message.text);
    else
        dialogs_.Information(kInformationCaption, message.text);
}

void TForm1::SauveOptions()
{
    SaveSettings(nullptr);
}

void TForm1::SaveSettings(const JournalEntry* weighIn)
{
    session_.Save(
        [this](const PatientSetting& setting) {
            if (const QLineEdit* field = storedFields_.FieldOf(setting))
                return field->text();
            return SexButtonsValue(RadioButton1->isChecked(), RadioButton2->isChecked());
        },
        weighIn);
}

void TForm1::ChargeOptions()
{
    session_.Load([this](const PatientSetting& setting, const QString& value) {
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
