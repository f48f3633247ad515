#pragma once

// Peak resident memory, where the system tells it (Linux keeps it as VmHWM);
// below 0 elsewhere.
double peakResidentMiB();
// Sets the peak back to the current size; false where the system cannot.
bool resetPeakResident();
