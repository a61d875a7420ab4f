// Reading and writing the settings file kosmini.dat.
#include "data/settings.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "control/fatal.h"
#include "control/state.h"
#include "data/datafile.h"
#include "data/savefile.h"
#include "data/settingfields.h"
#include "pc/pc.h"

namespace {

enum class Width : uint8_t { i16, u16, i32, f64 };
struct Setting {
  setting::Field field;
  Width width;
  void* value;
};

// The 24 values in the order of the file, for the reader and the writer.
constexpr Setting kSettings[] = {
    {setting::mapleft, Width::i16, &g.mapleft},         {setting::maptop, Width::i16, &g.maptop},
    {setting::hfield, Width::f64, &g.hfield},           {setting::vfield, Width::f64, &g.vfield},
    {setting::year, Width::f64, &g.year},               {setting::month, Width::i16, &g.month},
    {setting::day, Width::i16, &g.day},                 {setting::hour, Width::f64, &g.hour},
    {setting::minute, Width::f64, &g.minute},           {setting::second, Width::f64, &g.second},
    {setting::latitude, Width::f64, &g.latitude},       {setting::longitude, Width::f64, &g.longitude},
    {setting::azimuth, Width::f64, &g.azimuth},         {setting::elevation, Width::f64, &g.elevation},
    {setting::statshown, Width::i16, &g.statshown},     {setting::condefault, Width::i16, &g.condefault},
    {setting::statdefault, Width::i16, &g.statdefault}, {setting::boxdefault, Width::i16, &g.boxdefault},
    {setting::deffield, Width::f64, &g.deffield},       {setting::nstars, Width::u16, &g.nstars},
    {setting::extradelay, Width::i32, &g.extradelay},   {setting::griddefault, Width::i16, &g.griddefault},
    {setting::labdefault, Width::i16, &g.labdefault},   {setting::ltminusut, Width::f64, &g.ltminusut},
};

consteval bool inplace() {
  std::size_t place = 0;
  for (const Setting& s : kSettings)
    if (s.field != place++) return false;
  return place == setting::count;
}
static_assert(inplace(), "every value of the file at the place its name gives");

// One value: integers are read wide and kept in their variable's width, as
// the 16-bit program stored them, so no conversion can overflow the reader.
bool readsetting(FILE* file, const Setting& s) {
  if (s.width == Width::f64) return std::fscanf(file, "%lf", static_cast<double*>(s.value)) == 1;
  long long number = 0;
  if (std::fscanf(file, "%lld", &number) != 1) return false;
  switch (s.width) {
    case Width::i16: *static_cast<int16_t*>(s.value) = static_cast<int16_t>(number); break;
    case Width::u16: *static_cast<uint16_t*>(s.value) = static_cast<uint16_t>(number); break;
    default: *static_cast<int32_t*>(s.value) = static_cast<int32_t>(number); break;
  }
  return true;
}

// A value that is not a number would poison every later run that reads
// it back: such a value is written as 0, which the start-up checks turn
// into something drawable.
double finiteor0(double value) { return std::isfinite(value) ? value : 0.0; }

// printf-style text added to `text` (a wild value in fixed-point notation
// runs to hundreds of digits).
__attribute__((format(printf, 2, 3))) void appendf(std::string& text, const char* format, ...) {
  std::va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data() + at, static_cast<std::size_t>(length) + 1, format, again);
    text.resize(at + static_cast<std::size_t>(length));
  }
  va_end(again);
}

// One value as the writer puts it, after a blank unless it is the first.
void appendsetting(std::string& text, const Setting& s) {
  const char* blank = text.empty() ? "" : " ";
  switch (s.width) {
    case Width::i16: appendf(text, "%s%d", blank, *static_cast<const int16_t*>(s.value)); break;
    case Width::u16: appendf(text, "%s%u", blank, *static_cast<const uint16_t*>(s.value)); break;
    case Width::i32: appendf(text, "%s%ld", blank, static_cast<long>(*static_cast<const int32_t*>(s.value))); break;
    default: appendf(text, "%s%f", blank, finiteor0(*static_cast<const double*>(s.value))); break;
  }
}

}  // namespace

void READINI() {
  FILE* file = opendatafile(kSettingsFile, "r");
  if (file == nullptr) fatalstop("Could not open %s\nProgram Aborted", kSettingsFile);
  g.settingsforeign = 0;
  for (const Setting& s : kSettings) {
    if (!readsetting(file, s)) {
      g.settingsforeign = 1;
      break;
    }
  }
  std::fclose(file);
}

bool writesettings() {
  // A link to a file that did not read as settings points at something of
  // the user's other than settings (a mistaken link, as root perhaps to a
  // system file): it is left as a read-only file would be.
  std::error_code error;
  if (g.settingsforeign && std::filesystem::is_symlink(std::filesystem::symlink_status(kSettingsFile, error)))
    return false;
  std::string text;
  for (const Setting& s : kSettings) appendsetting(text, s);
  return replacefile(kSettingsFile, text);
}

void SAVEINI() {
  if (writesettings()) {
    pc::print("Current parameters have been saved as defaults\n");
  } else {
    pc::print("WARNING: Could not save current parameters!!\n");
  }
  pc::print("Returned to video mode %d\n", g.origmode);
  pc::exit_program(0);
}
