// Storage for the astronomy tables in the tests, and the shipped constants.
#pragma once

// Points the working-array pointers of the astronomy routines at static
// storage and fills it once from share/kosmcons.dat through READCONSTANTS.
void loadshippedconstants();

// Runs READCONSTANTS on `text` written as kosmcons.dat in a scratch folder,
// into fresh zeroed tables that are copied out to the given arrays; the
// shipped tables stay in place.
struct ConstantTables {
  double plan[9][7];
  double mooncof[46];
  double obl[30][3];
  double pre[10][3];
  double meanplan[9][30];
};
void readconstantstext(const char* text, ConstantTables& out);
