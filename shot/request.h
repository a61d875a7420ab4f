// What one kosmiran-shot command asks for: the sky of the picture, the
// time-lapse, the output. Unset values come from the shipped settings.
#pragma once

#include <optional>
#include <string>

#include "places/local_time.h"

namespace shot {

// A local date of the planetarium's calendar (historical years, -1 is 1 BC)
// and a clock time.
using CivilDate = places::LocalDate;
using ClockTime = places::LocalTime;

// The time keys of the map, one per step; --back takes their lower-case or
// Alt forms. Minutes are typed into the Variable Menu's time field.
enum class TimeStep { none, minutes, hour, day, month, year, century, millennium };

// What the frames go to, read from the name after -o.
enum class OutputKind { png, numbered_png, gif };

struct ShotRequest {
  std::optional<CivilDate> date;
  std::optional<ClockTime> time;
  bool date_today = false, time_now = false;  // from the system clock (--now: both)
  std::optional<double> utc_offset_h;  // local time minus UT
  std::optional<double> latitude_deg, longitude_deg;
  std::string place;        // a gazetteer name or coordinates; empty: none
  std::string zone;         // an IANA time zone; empty: the place's, if any
  std::string list_places;  // --list-places: print the places of this name instead of a picture
  std::optional<double> azimuth_deg, elevation_deg;
  std::string find;    // empty: no find
  std::string track;   // found again before every frame; empty: none
  int zoom_steps = 0;  // Z presses; negative: z presses
  // The layers; unset: as the shipped settings have them (figures, labels
  // and boxes on, as the window shows them).
  std::optional<bool> figures, labels, grid, boxes, status;
  bool precise = false;  // the precise model, as kosmiran --precise
  bool almanac = false;  // print the day's rise, transit and set instead of a picture
  bool json = false;     // the almanac as JSON
  int video_mode = 0;    // 0: the machine's best
  std::string data_dir;  // empty: the shipped data files

  TimeStep step = TimeStep::none;
  int step_minutes = 0;  // of a TimeStep::minutes step
  bool back = false;
  int frames = 1;
  int delay_ms = 100;  // between GIF frames

  std::string output;
  OutputKind output_kind = OutputKind::png;
  bool caption = false;  // a strip under the picture naming what it shows

  bool list_names = false;  // print the names the find knows instead of a picture
  std::string names_with;   // only those holding this text
};

}  // namespace shot
