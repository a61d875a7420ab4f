// The reader of the find list kosmfind.dat.
#pragma once

inline constexpr const char* kFindFile = "kosmfind.dat";

// Reads the kFindEntries records " %d %s" into strnmlst, or ends the program
// when the file cannot be opened. Needs nstars and the allocated arrays.
void READFIND();
