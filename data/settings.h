// The settings file kosmini.dat: the starting state of every run.
#pragma once

#include "data/files.h"

// Reads the 24 persisted values in their order; a value that is missing or
// cannot be converted stops the reading, leaving it and the rest as they
// were. No file: fatal stop.
void READINI();
// Writes the 24 values so that a failure leaves the old file as it was
// (see replacefile); true on success.
bool writesettings();
// Writes the settings, reports, and ends the program.
[[noreturn]] void SAVEINI();
