/*
 * Maps each entry of the stored-values table to the window's text field that holds it: fixed
 * fields for the patient values, and the history's cells for the weigh-in values. All walks the
 * whole table through FieldOf and keeps only the fields it finds.
 */
#include "StoredFields.h"

#include "TForm1.h"
#include "WeighInHistory.h"

QLineEdit* StoredFields::FieldOf(const PatientSetting& setting) const
{
    // No default: a value without its field is a warning, and warnings are errors.
    switch (setting.value) {
    // The sex value has no text field, so a null result here is how All knows to skip it.
    case PatientValue::Sex:
        return nullptr;
    case PatientValue::Age:
        return window_.edAge;
    case PatientValue::Height:
        return window_.edTaille;
    case PatientValue::InitialWeight:
        return window_.edPInitial;
    case PatientValue::BasalMetabolism:
        return window_.edMB;
    case PatientValue::BodyMassIndex:
        return window_.edIMC;
    case PatientValue::MinimumWeight:
        return window_.edPMin;
    case PatientValue::MaximumWeight:
        return window_.edPMax;
    case PatientValue::Median:
        return window_.edMediane;
    case PatientValue::Objective:
        return window_.edObjectif;
    // The three weigh-in values pick their cell by the setting's row in the history.
    case PatientValue::WeighInDate:
        return window_.history_->DateCell(setting.row);
    case PatientValue::WeighInWeight:
        return window_.history_->WeightCell(setting.row);
    case PatientValue::WeighInResult:
        return window_.history_->ResultCell(setting.row);
    case PatientValue::UserName:
        return window_.edNom;
    }
    Q_UNREACHABLE();
}

std::vector<QLineEdit*> StoredFields::All() const
{
    std::vector<QLineEdit*> fields;
    // The table's order is kept, minus the sex entry.
    for (const PatientSetting& setting : PatientSettingsTable()) {
        if (QLineEdit* field = FieldOf(setting))
            fields.push_back(field);
    }
    return fields;
}
