// Built only by the layering test, which expects it to fail: a computation of core/ reaching
// up for the patient-file table of storage/, which core/ does not see.
#include "PatientSettings.h"
