#pragma once
// The patient settings file's layout in one table: every stored value with its section, its key
// and what it holds, in the order of the save; and the save and the load as sequences over an
// IniFile. The values come from and go to the caller through a function, so that the window,
// the tests and the fuzzers run the same sequences with or without a window. Which field of the
// window holds each value is the window's business (its binding of stored values to fields).

#include <QString>

#include <functional>
#include <vector>

class IniFile;

// What a stored value holds.
enum class PatientValue {
    Sex, // the two sex buttons, as SexButtonsValue gives them
    Age,
    Height,
    InitialWeight,
    BasalMetabolism,
    BodyMassIndex,
    MinimumWeight,
    MaximumWeight,
    Median,
    Objective,
    WeighInDate,   // of the history row `row`
    WeighInWeight, // of the history row `row`
    WeighInResult, // of the history row `row`
    UserName,
};

// One stored value of the patient file.
struct PatientSetting {
    QString section;
    QString key;
    PatientValue value = PatientValue::Sex;
    // The history row, 1 (oldest) to kHistoryRows, of a weigh-in's value; 0 for the others.
    int row = 0;
    // The save erases the whole section before it writes the section's first key.
    bool sectionErased = false;
};

// Every stored value, in the order of the save: "Patient" (the sex buttons first), the weigh-in
// history's sections row by row, the user's name.
const std::vector<PatientSetting>& PatientSettingsTable();

// The stored value of the sex buttons: BoolToChar of "Femme" checked, then of "Homme" checked.
QString SexButtonsValue(bool womanChecked, bool manChecked);

// The buttons a stored sex value checks: a character checks its button only when it is "1";
// a missing character checks nothing.
struct SexButtonsToCheck {
    bool woman = false;
    bool man = false;
};
SexButtonsToCheck SexButtonsFromValue(const QString& value);

// The save: for each value of the table in order, its section erased first where the table says
// so, then `valueOf(setting)` written to its key.
void SavePatientSettings(IniFile& ini, const std::function<QString(const PatientSetting&)>& valueOf);

// The load: each value of the table, in order, read and handed to `take`; a missing section or
// key gives the empty text.
void LoadPatientSettings(const IniFile& ini, const std::function<void(const PatientSetting&, const QString&)>& take);
