#include "StoredFields.h"

#include "WeighInHistory.h"

QLineEdit* StoredFields::FieldOf(const PatientSetting& setting) const
{
    // No default: a value without its field is a warning, and warnings are errors.
    switch (setting.value) {
    case PatientValue::Sex:
        return nullptr;
    case PatientValue::Age:
        return fields_.edAge;
    case PatientValue::Height:
        return fields_.edTaille;
    case PatientValue::InitialWeight:
        return fields_.edPInitial;
    case PatientValue::BasalMetabolism:
        return fields_.edMB;
    case PatientValue::BodyMassIndex:
        return fields_.edIMC;
    case PatientValue::MinimumWeight:
        return fields_.edPMin;
    case PatientValue::MaximumWeight:
        return fields_.edPMax;
    case PatientValue::Median:
        return fields_.edMediane;
    case PatientValue::Objective:
        return fields_.edObjectif;
    case PatientValue::WeighInDate:
        return fields_.history->DateCell(setting.row);
    case PatientValue::WeighInWeight:
        return fields_.history->WeightCell(setting.row);
    case PatientValue::WeighInResult:
        return fields_.history->ResultCell(setting.row);
    case PatientValue::UserName:
        return fields_.edNom;
    }
    Q_UNREACHABLE();
}

std::vector<QLineEdit*> StoredFields::All() const
{
    std::vector<QLineEdit*> fields;
    for (const PatientSetting& setting : PatientSettingsTable()) {
        if (QLineEdit* field = FieldOf(setting))
            fields.push_back(field);
    }
    return fields;
}
