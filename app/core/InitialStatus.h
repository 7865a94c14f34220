#pragma once
// The initial status: from the patient's sex, age, height and initial weight, the
// basal metabolism, the body-mass index with its colour band, the healthy weight
// range of the age band, its median and the objective.

#include <QString>

// The colour band of a body-mass index; each band is open below and closed above.
enum class BmiBand {
    Yellow,  // 15 or less
    Olive,   // above 15 up to 19
    Normal,  // above 19 up to 25: the field keeps the window's normal colour
    Red,     // above 25 up to 30
    Purple,  // above 30 up to 40
    Fuchsia, // above 40
};

// The band of an unrounded body-mass index.
BmiBand BandOfBmi(double bmi);

// The texts of the entries, as typed in the patient fields.
struct PatientEntries {
    QString age;    // edAge
    QString height; // edTaille, metres
    QString weight; // edPInitial, kilograms
    bool female = false;
};

// The results as the texts of the status fields, and the band of the body-mass index.
struct InitialStatus {
    QString basalMetabolism; // edMB
    QString bmi;             // edIMC
    QString minimum;         // edPMin
    QString maximum;         // edPMax
    QString median;          // edMediane
    QString objective;       // edObjectif
    BmiBand band = BmiBand::Normal;
};

// Computes the initial status. Reads the age, then the height, then the weight, so
// the first text that is not a number is the one reported (ConversionError); a zero
// height gives DivisionByZeroError, or InvalidOperationError with a zero weight too;
// values too large to compute give OverflowError or InvalidOperationError. Either
// every result is returned or an error is raised, so a caller that writes the fields
// afterwards leaves the window unchanged on failure.
InitialStatus ComputeInitialStatus(const PatientEntries& entries);
