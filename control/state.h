// The planetarium's program-wide state: one record, one instance, with the
// names, widths and units every routine of the program shares.
#pragma once

#include <cstdint>

// The constellations of the catalogue, the entries of the find list, the
// `objsel` that names no object, and the `boxplanet` that boxes every
// planet (one past the planets' numbers, astro/bodies.h).
inline constexpr int kConstellations = 88;
inline constexpr int kFindEntries = 415;
inline constexpr int kNoObject = 10000;
inline constexpr int kEveryPlanet = 9;

struct ProgramState {
  // Observation parameters (persisted in kosmini.dat)
  double year;  // no year 0: year 1 follows year -1
  int16_t month, day;
  double hour, minute, second;
  double ltminusut;  // hours, local time minus universal time
  double latitude, longitude;  // degrees, north and east positive
  double azimuth, elevation;   // degrees, centre of view
  double hfield, vfield, deffield;
  int32_t extradelay;  // clock ticks (ms) before each automatic step
  uint16_t nstars;
  int16_t mapleft, maptop;

  // Display flags (persisted)
  int16_t boxdefault, condefault, labdefault, griddefault, statdefault, statshown;

  // Derived at every redraw
  int32_t julday;
  double uthours;  // not reduced to 0..24
  double tcent;    // Julian centuries since J2000.0
  double lsthours;

  // Screen geometry, fixed by the video mode selection
  int16_t videomode, scrwidth, scrheight, rowbytes, cellheight, textrows;
  int16_t mapright, mapbottom, azbarleft, azbarright, elbartop, elbarbottom;
  // Map geometry, derived once at start-up
  int16_t mapcx, mapcy, maphalfw, maphalfh;
  int16_t origmode;

  // Interaction state
  uint16_t lastkey;
  int16_t lastdir;
  int16_t datechanged;
  int16_t boxplanet;
  int16_t conplot, ncons, nfind;
  int16_t condrawn, labdrawn;
  int16_t cursoron, cursorx, cursory;
  int16_t objsel, infoshown;
  int16_t autoon;
  uint16_t autokey;
  char quitflag;
  int16_t capturecount;
  int16_t mousepresent, mousehide;

  // 1: the settings file did not read as one (see writesettings)
  int16_t settingsforeign;

  // Chosen on the command line, never persisted
  int16_t precise;  // 1: positions from the precise model (--precise)
};

// The one instance, statically allocated and zero-initialised.
extern ProgramState g;

// Initial interaction state (the persisted values come from kosmini.dat).
inline void reset_interaction_state(ProgramState& s) {
  s.lastdir = 1;
  s.datechanged = 1;
  s.boxplanet = kEveryPlanet;
  s.conplot = kConstellations;  // every constellation, until a find picks one
  s.ncons = kConstellations;
  s.nfind = kFindEntries;
  s.condrawn = 0;
  s.labdrawn = 0;
  s.cursoron = 0;
  s.objsel = kNoObject;
  s.infoshown = 0;
  s.autoon = 0;
  s.autokey = 'd';
  s.quitflag = 'n';
  s.capturecount = 1;
  s.mousepresent = 0;
  s.mousehide = 1;
}
