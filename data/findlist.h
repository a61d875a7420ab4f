// The reader of the find list kosmfind.dat.
#pragma once

#include "data/files.h"

// Reads the kFindEntries records " %d %s" into strnmlst, or ends the program
// when the file cannot be opened. Needs nstars and the allocated arrays.
void READFIND();
