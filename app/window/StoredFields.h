#pragma once
// The binding of the patient file's stored values to the window's fields, in one place: the
// text field that holds each value of the table of stored keys (PatientSettings.h). A value
// added to the table without a field here does not build (the switch over PatientValue is
// checked to be complete); the sex value is held by the two sex buttons, not by a text field.

#include "PatientSettings.h"

#include <vector>

class QLineEdit;
class WeighInHistory;

class StoredFields {
public:
    // The window's fields that hold stored texts.
    struct Fields {
        QLineEdit* edAge = nullptr;
        QLineEdit* edTaille = nullptr;
        QLineEdit* edPInitial = nullptr;
        QLineEdit* edMB = nullptr;
        QLineEdit* edIMC = nullptr;
        QLineEdit* edPMin = nullptr;
        QLineEdit* edPMax = nullptr;
        QLineEdit* edMediane = nullptr;
        QLineEdit* edObjectif = nullptr;
        WeighInHistory* history = nullptr;
        QLineEdit* edNom = nullptr;
    };

    StoredFields() = default;
    explicit StoredFields(const Fields& fields) : fields_(fields) {}

    // The field that holds `setting`'s text; null for the sex value.
    QLineEdit* FieldOf(const PatientSetting& setting) const;
    // Every field that holds a stored text, in the order of the file.
    std::vector<QLineEdit*> All() const;

private:
    Fields fields_;
};
