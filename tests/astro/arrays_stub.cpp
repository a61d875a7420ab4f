// The working-array pointers that the astronomy routines read, defined here
// until the allocation routines join the library; the tests point them at
// their own storage.
#include "data/arrays.h"

Vec3f* starxy;
Vec3f* starvel;
double* mooncof;
double (*plan)[7];
double (*meanplan)[30];
double (*obl)[3];
double (*pre)[3];
