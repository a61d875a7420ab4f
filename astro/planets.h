// Heliocentric positions of the planets and the Earth from mean elements.
#pragma once

#include <cstdint>

void MEANELEMENTS(int32_t daynumber, double ut, int k);
// Heliocentric ecliptic (x, y, z) in AU; valid until the next call.
const double* PLANETPOS(int32_t daynumber, double ut, int k);

extern const char bodyname[10][8];
