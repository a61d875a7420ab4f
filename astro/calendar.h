// Calendar and time scales of the displayed instant.
#pragma once

#include <cstdint>

int32_t DAYNUMBER(double year, int month, int day);
double SIDEREAL(int32_t daynumber, double longitude, double ut);
