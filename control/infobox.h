// The information box of an identified object: its right ascension and
// declination of date, and its magnitude or distance.
#pragma once

// The box of an `objsel` object below kObjectLimit (control/identify.h), on
// four rows over the lower left of the map; nothing for any other.
void infobox(int object);
