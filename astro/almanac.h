// Rising, transit and setting of the Sun, the Moon, the planets and the
// stars through one local day, and the twilights, from the precise model.
#pragma once

#include <optional>
#include <vector>

// Whose day is sought: body 0..9 of bodyname (2 the Sun, 9 the Moon), or a
// catalogue star.
struct AlmanacTarget {
  int body = -1;
  int star = -1;
};

// Over a day, when the sought point crosses its level upward (rise) and
// downward (set); Julian dates of universal time. When it crosses neither
// way, `always_above` or `always_below` says where it stayed.
struct Crossings {
  std::optional<double> rise, set;
  bool always_above = false, always_below = false;
};

// The depressions of the Sun's centre (degrees, true) where the civil,
// nautical and astronomical twilights begin and end.
inline constexpr double kTwilightDepressions[3] = {6, 12, 18};

struct AlmanacDay {
  Crossings horizon;  // the upper limb (Sun, Moon) or the point on the apparent horizon
  std::optional<double> transit;  // upper culmination
  double transit_altitude_deg = 0;  // apparent, at the transit
  // For the Sun: its centre through each of kTwilightDepressions below the
  // horizon, rise the start of the morning twilight, set the end of the
  // evening one.
  Crossings twilights[3];
};

// The day from Julian date (UT) `start` to `start` + 1 seen from `latitude`
// and `longitude` (degrees): rise and set of the upper limb of the Sun and
// the Moon (semi-diameter from the distance, the Moon's topocentric, so its
// parallax is in) or of the centre of a planet or star, through the
// refraction of astro/refraction.h, and the upper transit. Needs the years
// of the precise theories (kPreciseFirstYear..kPreciseEndYear) and for
// Pluto its series' years (precisecovers); leaves the program's instant
// (g.julday, g.uthours, g.tcent) at the last instant it computed.
// Every target's day is found from one set of sampled instants.
std::vector<AlmanacDay> almanacdays(const std::vector<AlmanacTarget>& targets, double start, double latitude,
                                    double longitude);
AlmanacDay almanacday(const AlmanacTarget& target, double start, double latitude, double longitude);

// The Moon at Julian date (UT) `jd`: the illuminated fraction of its disc,
// and whether it is waxing (its elongation east of the Sun growing).
struct MoonPhase {
  double lit_fraction;
  bool waxing;
};
MoonPhase moonphase(double jd, double latitude, double longitude);
