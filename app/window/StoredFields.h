#pragma once
// The binding of the patient file's stored values to the window's fields, in one place: the
// text field of TForm1 that holds each value of the table of stored keys (PatientSettings.h).
// A value added to the table without a field here does not build (the switch over
// PatientValue is checked to be complete); the sex value is held by the two sex buttons, not
// by a text field.

#include "PatientSettings.h"

#include <vector>

class QLineEdit;
class TForm1;

class StoredFields {
public:
    explicit StoredFields(const TForm1& window) : window_(window) {}

    // The field that holds `setting`'s text; null for the sex value.
    QLineEdit* FieldOf(const PatientSetting& setting) const;
    // Every field that holds a stored text, in the order of the file.
    std::vector<QLineEdit*> All() const;

private:
    const TForm1& window_;
};
