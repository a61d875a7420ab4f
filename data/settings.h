// The settings file kosmini.dat: the starting state of every run.
#pragma once

inline constexpr const char* kSettingsFile = "kosmini.dat";

// Reads the 24 persisted values in their order; a value that is missing or
// cannot be converted stops the reading, leaving it and the rest as they
// were. No file: fatal stop.
void READINI();
// Writes the 24 values beside the old file and puts the new file in its
// place only when everything was written; true on success.
bool writesettings();
// Writes the settings, reports, and ends the program.
[[noreturn]] void SAVEINI();
