// Coordinate frames: obliquity, precession, and the matrices of every redraw.
#pragma once

// 3 x 3, row by row, applied as M r.
extern double precmat[9], horizmatrix[9], viewmat[9], dateviewmat[9];

double OBLIQUITY(double T);
double PRECESSION();
void SKYMATRICES();
