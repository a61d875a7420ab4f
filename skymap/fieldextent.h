// The sky area the field of view covers, in right ascension and declination
// of the date: what the grid draws its lines over.
#pragma once

// Cosine of the angle from the line of sight to a corner of the field. A
// field wider than the hemisphere counts as the hemisphere.
double cornercos();

// Degrees. A pole inside the field makes the right ascensions 0 to 360.
struct FieldExtent {
  double decmin, decmax, ramin, ramax;
};

// The extent of the field of this redraw's `dateviewmat`, `hfield` and
// `vfield`; false, with the message printed, when it finds no memory.
bool fieldextent(FieldExtent& out);
