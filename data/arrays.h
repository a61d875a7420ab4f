// The working arrays of the planetarium: blocks allocated once at start-up
// (zero-filled, one 64 KiB segment each at most) and kept until the end.
#pragma once

#include <cstdint>

#include "control/state.h"

// One star of bs2000.dat, 14 bytes, packed as in the file.
#pragma pack(push, 1)
struct StarRecord {
  float magnitude;
  int16_t linecode;  // constellation-figure line code
  int16_t connum;    // constellation, 0..87 in memory (1..88 in the file)
  char dist[6];      // parsecs as text, NUL-terminated; empty when unknown
};
// One constellation of bc2000.dat, 40 bytes.
struct ConRecord {
  float ra, dec;  // label position, epoch 2000, radians
  char name[23];  // full name
  char abbr[4];   // three letters
  char unused;
  int16_t firststar;  // catalogue position of the first figure star
  int16_t nfigure;    // further figure stars after the first
};
// One find-list entry, 46 bytes.
struct FindEntry {
  int16_t star;
  char name[44];
};
#pragma pack(pop)
static_assert(sizeof(StarRecord) == 14 && sizeof(ConRecord) == 40 && sizeof(FindEntry) == 46);

struct Vec3f {
  float x, y, z;
};
struct VisStar {
  int16_t x, y, star;
};

inline constexpr int kTempStars = 1400;
// The most stars whose name pool (26 bytes each) fits in one segment.
inline constexpr uint16_t kMaxStars = 65535 / 26;

// Step 1 (ALLOCDATA)
extern char* starname;           // 26 x nstars bytes of packed names
extern uint16_t* starnameind;    // nstars + 1 offsets into starname
extern uint16_t starnamebytes;   // size of the starname pool
extern int16_t* horizbrdr;       // scrwidth entries
extern StarRecord* stardata;     // nstars
extern Vec3f* starxy;            // nstars, unit vectors, J2000 equator
extern Vec3f* starvel;           // nstars, change per Julian century
extern ConRecord* condata;       // 88
extern double* mooncof;          // 46
extern double (*plan)[7];        // 9 x 7
extern double (*meanplan)[30];   // 9 x 30
extern double (*obl)[3];         // 30 x (amplitude, rate, phase)
extern char* nm;                 // 51
extern double (*pre)[3];         // 10 x (amplitude, rate, phase)
extern FindEntry* strnmlst;      // 415
// Step 2 (ALLOCVIEW)
extern VisStar* vistar;          // nstars
extern int16_t* viscon;          // 88, ended by -1
extern int16_t* stararr;         // nstars + 1, ended by 0
extern int16_t* starintmag;      // nstars
// Step 3 (ALLOCTEMP)
extern Vec3f* tempstar;          // 1400
extern int16_t nvisstars;

void ALLOCDATA();
void ALLOCVIEW();
void ALLOCTEMP();
