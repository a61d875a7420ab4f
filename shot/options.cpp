// Reading the command line of kosmiran-shot through the option table: each
// value is checked where it enters, then the options against each other.
#include "shot/options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "shot/calendar_check.h"

namespace shot {
namespace {

// The place after the decimal digits of `text` from `at` on.
std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// A whole argument as a finite decimal number: [+-]digits[.digits][e[+-]digits].
// strtod alone would also take hexadecimal (0x5A), "inf" and "nan", and
// turn a number too small for a double into 0.
bool read_number(const char* text, double& value) {
  // The shape is checked by hand first, so that strtod sees nothing but plain decimal text and its
  // end pointer is not needed.
  const std::string_view t(text);
  std::size_t at = t.empty() || (t[0] != '+' && t[0] != '-') ? 0 : 1;
  const std::size_t whole = at;
  at = skip_digits(t, at);
  // Digits on both sides of the point count together: "5." and ".5" pass, "." and a lone sign do
  // not.
  std::size_t digits = at - whole;
  if (at < t.size() && t[at] == '.') {
    const std::size_t fraction = at + 1;
    at = skip_digits(t, fraction);
    digits += at - fraction;
  }
  if (digits == 0) return false;
  if (at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
    // An exponent mark must bring at least one digit: "1e3" passes, "1e" and "1e+" are refused.
    std::size_t exponent = at + 1;
    if (exponent < t.size() && (t[exponent] == '+' || t[exponent] == '-')) ++exponent;
    at = skip_digits(t, exponent);
    if (at == exponent) return false;
  }
  if (at != t.size()) return false;
  // strtod sets errno on failure but does not clear it, so an old ERANGE would refuse a good
  // number. The test afterwards catches 1e999 and also 1e-999, which is finite and would pass as
  // 0.
  errno = 0;
  value = std::strtod(text, nullptr);
  return errno != ERANGE && std::isfinite(value);
}


// A whole argument (or all of `text`) as an integer from low to high.
bool read_integer(std::string_view text, long low, long high, long& value) {
  // from_chars takes a minus sign but no plus sign and no leading blank, and ptr == end refuses
  // anything left over, as in "12x". A number outside low to high is refused after it was stored,
  // so callers must not use value when this returns false.
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty() && value >= low && value <= high;
}

// With open_ends both limits themselves are refused: a longitude of 360 fails where a latitude of
// 90 passes.
bool number_within(const char* text, double low, double high, bool open_ends, double& value) {
  if (!read_number(text, value)) return false;
  return open_ends ? value > low && value < high : value >= low && value <= high;
}

// The field and its limits are template arguments, so a row of the option table adds just the
// words of the refusal. A refused value leaves the request as it was.
template <std::optional<double> ShotRequest::*field, int low, int high, bool open_ends>
bool apply_number(const char* text, ShotRequest& r, std::string& error, const char* what) {
  double value = 0;
  if (!number_within(text, low, high, open_ends, value)) {
    error = what;
    return false;
  }
  r.*field = value;
  return true;
}

// The word today sets a flag and leaves r.date empty, as the clock is not read here. Keeping the
// two apart lets check_observation see when both were given.
bool apply_date(const char* text, ShotRequest& r, std::string& error) {
  if (std::string_view(text) == "today") {
    r.date_today = true;
    return true;
  }
  // YYYY-MM-DD, the year with a minus sign before 1 AD.
  std::string_view rest(text);
  // The sign is taken off first, so that the first dash found is the one after the year:
  // "-500-03-21" becomes "500-03-21", with dashes at 3 and 6, and gives the year -500.
  const bool bc = !rest.empty() && rest[0] == '-';
  if (bc) rest.remove_prefix(1);
  // With no dash at all, first + 1 wraps round to 0 and the second search finds nothing either.
  // The npos tests come first in the condition below, so no substr is cut from a missing dash.
  const std::size_t first = rest.find('-'), second = rest.find('-', first + 1);
  long year = 0, month = 0, day = 0;
  // These ranges just bound the digits, so that the numbers fit an int. Month 13 or day 0 gets
  // through here and is left to date_problem, whose empty text means the date is accepted.
  if (first == std::string_view::npos || second == std::string_view::npos ||
      !read_integer(rest.substr(0, first), 0, 99999999, year) ||
      !read_integer(rest.substr(first + 1, second - first - 1), 0, 99, month) ||
      !read_integer(rest.substr(second + 1), 0, 99, day)) {
    error = "a date as YYYY-MM-DD (before 1 AD: -500-03-21)";
    return false;
  }
  const CivilDate date{static_cast<int>(bc ? -year : year), static_cast<int>(month), static_cast<int>(day)};
  error = date_problem(date);
  if (!error.empty()) return false;
  r.date = date;
  return true;
}

// As with the date, the word now sets a flag and leaves r.time empty for the clock to fill later.
bool apply_time(const char* text, ShotRequest& r, std::string& error) {
  if (std::string_view(text) == "now") {
    r.time_now = true;
    return true;
  }
  std::string_view rest(text);
  const std::size_t first = rest.find(':'), second = rest.find(':', first + 1);
  long hour = 0, minute = 0, second_value = 0;
  // Without a second colon the seconds stay 0, so "17:30" is 17:30:00. Leading zeros are not
  // required ("7:5" is 07:05), and 24:00 is refused by the hour's limit of 23.
  const bool read =
      first != std::string_view::npos && read_integer(rest.substr(0, first), 0, 23, hour) &&
      (second == std::string_view::npos
           ? read_integer(rest.substr(first + 1), 0, 59, minute)
           : read_integer(rest.substr(first + 1, second - first - 1), 0, 59, minute) &&
                 read_integer(rest.substr(second + 1), 0, 59, second_value));
  if (!read) {
    error = "a time as HH:MM or HH:MM:SS, 00:00 to 23:59:59";
    return false;
  }
  r.time = ClockTime{static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second_value)};
  return true;
}

// Hours as a decimal number ("5.5", "-7") or as hours and minutes with or
// without a sign ("+5:30", "-03:30"), strictly between -24 and 24.
bool apply_utc_offset(const char* text, ShotRequest& r, std::string& error) {
  std::string_view rest(text);
  double hours = 0;
  bool read = false;
  if (const std::size_t colon = rest.find(':'); colon == std::string_view::npos) {
    read = read_number(text, hours);
  } else {
    // The sign is kept apart from the hours because a whole part of -0 would lose it: "-0:30" must
    // give -0.5. For "-03:30" the hours are read from "03", the minutes from "30", and the result
    // is -3.5.
    const bool west = rest[0] == '-';
    const std::size_t digits = rest[0] == '-' || rest[0] == '+' ? 1 : 0;
    long whole = 0, minutes = 0;
    // The minutes must be two characters, so "5:3" is refused instead of being taken for 5:03 or
    // 5:30.
    read = read_integer(rest.substr(digits, colon - digits), 0, 23, whole) && rest.substr(colon + 1).size() == 2 &&
           read_integer(rest.substr(colon + 1), 0, 59, minutes);
    hours = (west ? -1 : 1) * (whole + minutes / 60.0);
  }
  // The colon form cannot go beyond 23:59 either way, so the limits matter for the decimal form,
  // where "24" and "-24" are refused.
  if (!read || hours <= -24 || hours >= 24) {
    error = "hours between -24 and 24";
    return false;
  }
  r.utc_offset_h = hours;
  return true;
}

// Sets the same two flags as --date today with --time now, so the later checks need no case of
// their own for it.
bool apply_now(const char*, ShotRequest& r, std::string&) {
  r.date_today = r.time_now = true;
  return true;
}

// A name as the find prompt takes it: 2 to 50 characters of plain text.
bool read_name(const char* text, std::string& name, std::string& error) {
  // Bytes of accented letters in UTF-8 fall outside blank to tilde whether char is signed or not,
  // and are refused. The minimum counts characters other than blanks, the maximum counts blanks
  // too: "M 1" passes, "M " does not.
  const std::string typed(text);
  int letters = 0;
  for (char c : typed) {
    if (c < ' ' || c > '~') {
      error = "a name of plain letters, digits and signs";
      return false;
    }
    if (c != ' ') ++letters;
  }
  // The find prompt keeps 50 characters and needs two.
  if (letters < 2 || typed.size() > 50) {
    error = "a name of 2 to 50 characters";
    return false;
  }
  name = typed;
  return true;
}

bool apply_find(const char* text, ShotRequest& r, std::string& error) { return read_name(text, r.find, error); }
bool apply_track(const char* text, ShotRequest& r, std::string& error) { return read_name(text, r.track, error); }

// A whole number from low to high in steps of `multiple`.
template <int ShotRequest::*field, long low, long high, long multiple = 1>
bool apply_whole(const char* text, ShotRequest& r, std::string& error, const char* what) {
  // The number must lie within the limits and divide by multiple: with steps of 10, 100 passes and
  // 105 is refused, not rounded. The limits must fit an int, since the result is narrowed to one.
  long value = 0;
  if (!read_integer(text, low, high, value) || value % multiple != 0) {
    error = what;
    return false;
  }
  r.*field = static_cast<int>(value);
  return true;
}

// An empty value is refused because an empty string in the request means that the option was not
// given: "--place=" would otherwise be dropped without a word.
template <std::string ShotRequest::*field>
bool apply_text(const char* text, ShotRequest& r, std::string& error, const char* what) {
  if (*text == '\0') {
    error = what;
    return false;
  }
  r.*field = text;
  return true;
}

bool apply_mode(const char* text, ShotRequest& r, std::string& error) {
  long mode = 0;
  // The range is a first sieve; the numbers between the three modes are refused by the comparisons
  // after it.
  if (!read_integer(text, 16, 258, mode) || (mode != 16 && mode != 18 && mode != 258)) {
    error = "video mode 16 (640 x 350), 18 (640 x 480) or 258 (800 x 600)";
    return false;
  }
  r.video_mode = static_cast<int>(mode);
  return true;
}

// The words are compared whole and in lower case. Steps of minutes are not in this table, because
// they carry a count and are read by apply_step itself.
constexpr std::array<std::pair<std::string_view, TimeStep>, 6> kSteps{{
    {"hour", TimeStep::hour},
    {"day", TimeStep::day},
    {"month", TimeStep::month},
    {"year", TimeStep::year},
    {"century", TimeStep::century},
    {"millennium", TimeStep::millennium},
}};

// The longest step in minutes: under a day, which the day step takes.
constexpr long kMostMinutes = 1439;

bool apply_step(const char* text, ShotRequest& r, std::string& error) {
  for (const auto& [name, step] : kSteps) {
    if (name == text) {
      r.step = step;
      return true;
    }
  }
  const std::string_view word(text);
  long minutes = 0;
  // "15min" is split into "15" and "min". The size test keeps a bare "min" out, and "1440min" is
  // refused, since that step is written as day.
  if (word.size() > 3 && word.substr(word.size() - 3) == "min" &&
      read_integer(word.substr(0, word.size() - 3), 1, kMostMinutes, minutes)) {
    r.step = TimeStep::minutes;
    r.step_minutes = static_cast<int>(minutes);
    return true;
  }
  error = "hour, day, month, year, century, millennium or minutes as 1min to 1439min";
  return false;
}

// Serves options without an argument, for which read_words passes a null value; the value is
// therefore not looked at.
template <bool ShotRequest::*field>
bool apply_switch(const char*, ShotRequest& r, std::string&) {
  r.*field = true;
  return true;
}

// The field is an optional so that a layer switched off differs from one not mentioned. Of --grid
// and --no-grid on one command line the later wins, as both write the same field.
template <std::optional<bool> ShotRequest::*field, bool on>
bool apply_layer(const char*, ShotRequest& r, std::string&) {
  r.*field = on;
  return true;
}

// The text is null when --list-names stands alone, and a string must not be assigned from null.
// names_with then stays as it was.
bool apply_list_names(const char* text, ShotRequest& r, std::string&) {
  r.list_names = true;
  if (text) r.names_with = text;
  return true;
}

// read_words returns at help before it calls any apply, so this just gives the row of the table a
// function to hold.
bool apply_help(const char*, ShotRequest&, std::string&) { return true; }

// Each row holds the name without dashes, the short letter or 0, the argument's name or null, the
// help and the function that stores the value; a last true makes the argument optional. The parser
// and both usage texts walk this table, so a new row reaches the parser and usage_text at once. An
// option that parse_observation should take must also be named in kObservationOptions.
const OptionSpec kOptions[] = {
    {"now", 0, nullptr, "the system clock's date and time (in the zone of --tz, the place or the system)",
     apply_now},
    {"place", 0, "NAME", "a place by name (\"Paris\", \"Madras, US\") or as 48.2,16.37; sets its zone too",
     [](const char* t, ShotRequest& r, std::string& e) { return apply_text<&ShotRequest::place>(t, r, e, "a place"); }},
    {"tz", 0, "ZONE", "time zone (Europe/Vienna): LT - UT for the date and time from its rules",
     [](const char* t, ShotRequest& r, std::string& e) { return apply_text<&ShotRequest::zone>(t, r, e, "a zone"); }},
    {"list-places", 0, "TEXT", "print the places of that name (or beginning so) with coordinates and zones",
     [](const char* t, ShotRequest& r, std::string& e) {
       return apply_text<&ShotRequest::list_places>(t, r, e, "a name");
     }},
    {"date", 0, "YYYY-MM-DD", "local date, or today; years before 1 as -500-03-21 (there is no year 0)", apply_date},
    {"time", 0, "HH:MM[:SS]", "local time, or now", apply_time},
    {"utc-offset", 0, "H", "local time minus universal time, hours (LT - UT): 5.5 or +5:30", apply_utc_offset},
    {"lat", 0, "DEG", "latitude, north positive",
     [](const char* t, ShotRequest& r, std::string& e) {
       return apply_number<&ShotRequest::latitude_deg, -90, 90, false>(t, r, e, "a latitude from -90 to 90");
     }},
    {"lon", 0, "DEG", "longitude, east positive",
     [](const char* t, ShotRequest& r, std::string& e) {
       return apply_number<&ShotRequest::longitude_deg, -360, 360, true>(t, r, e,
                                                                         "a longitude between -360 and 360");
     }},
    {"az", 0, "DEG", "azimuth of the centre of view (0 north, 90 east)",
     [](const char* t, ShotRequest& r, std::string& e) {
       return apply_number<&ShotRequest::azimuth_deg, -360, 360, true>(t, r, e, "an azimuth between -360 and 360");
     }},
    {"el", 0, "DEG", "elevation of the centre of view",
     [](const char* t, ShotRequest& r, std::string& e) {
       return apply_number<&ShotRequest::elevation_deg, 0, 90, false>(t, r, e, "an elevation from 0 to 90");
     }},
    {"find", 0, "NAME", "centre the view on a star, constellation, planet, the Sun or the Moon", apply_find},
    {"track", 0, "NAME", "find NAME again before every frame of a time-lapse", apply_track},
    {"list-names", 0, "TEXT", "print the names --find knows (those holding TEXT)", apply_list_names, true},
    {"zoom", 0, "N", "N steps of the Z key (negative: of z)",
     [](const char* t, ShotRequest& r, std::string& e) {
       return apply_whole<&ShotRequest::zoom_steps, -100, 100>(t, r, e, "a whole number of steps from -100 to 100");
     }},
    {"figures", 0, nullptr, "constellation figures (default on)", apply_layer<&ShotRequest::figures, true>},
    {"no-figures", 0, nullptr, "constellation figures off", apply_layer<&ShotRequest::figures, false>},
    {"labels", 0, nullptr, "their labels, with the figures (default on)", apply_layer<&ShotRequest::labels, true>},
    {"no-labels", 0, nullptr, "constellation labels off", apply_layer<&ShotRequest::labels, false>},
    {"grid", 0, nullptr, "RA/DEC grid (default off)", apply_layer<&ShotRequest::grid, true>},
    {"no-grid", 0, nullptr, "RA/DEC grid off", apply_layer<&ShotRequest::grid, false>},
    {"boxes", 0, nullptr, "boxes around the planets (default on)", apply_layer<&ShotRequest::boxes, true>},
    {"no-boxes", 0, nullptr, "boxes around the planets off", apply_layer<&ShotRequest::boxes, false>},
    {"status", 0, nullptr, "status panel (default off)", apply_layer<&ShotRequest::status, true>},
    {"no-status", 0, nullptr, "status panel off", apply_layer<&ShotRequest::status, false>},
    {"caption", 0, nullptr, "a strip naming date, time, place, model and planets",
     apply_switch<&ShotRequest::caption>},
    {"precise", 0, nullptr, "positions from the precise model (as kosmiran --precise)",
     apply_switch<&ShotRequest::precise>},
    {"almanac", 0, nullptr, "print the rise, transit and set of the date and place (with --find: of one body or star)",
     apply_switch<&ShotRequest::almanac>},
    {"json", 0, nullptr, "the almanac as JSON", apply_switch<&ShotRequest::json>},
    {"mode", 0, "16|18|258", "video mode (default: the machine's best, 800 x 600)", apply_mode},
    {"data", 0, "DIR", "the data files (default: the shipped ones)",
     [](const char* t, ShotRequest& r, std::string& e) { return apply_text<&ShotRequest::data_dir>(t, r, e, "a folder"); }},
    {"step", 0, "UNIT", "Nmin, hour, day, month, year, century or millennium", apply_step},
    {"back", 0, nullptr, "step backwards in time", apply_switch<&ShotRequest::back>},
    {"frames", 0, "N", "frames of the time-lapse (default 1)",
     [](const char* t, ShotRequest& r, std::string& e) {
       return apply_whole<&ShotRequest::frames, 1, 100000>(t, r, e, "a number of frames from 1 to 100000");
     }},
    // GIF keeps the time of a frame in hundredths of a second.
    {"delay-ms", 0, "M", "time per GIF frame, milliseconds in tens (default 100)",
     [](const char* t, ShotRequest& r, std::string& e) {
       // 655350 milliseconds are 65535 hundredths, the most that the 16-bit delay of a GIF frame
       // can hold.
       return apply_whole<&ShotRequest::delay_ms, 10, 655350, 10>(t, r, e, "milliseconds in tens, from 10 to 655350");
     }},
    {"output", 'o', "OUT", "OUT.png, OUT-%04d.png (numbered frames) or OUT.gif (animated)",
     [](const char* t, ShotRequest& r, std::string& e) { return apply_text<&ShotRequest::output>(t, r, e, "a file name"); }},
    {"help", 'h', nullptr, "this text", apply_help},
};

// A short option must be exactly two characters, so "-oOUT.png" is not known, and a bare "--"
// matches nothing. Long names must be complete; there are no abbreviations. Null means unknown.
const OptionSpec* find_option(std::string_view word) {
  for (const OptionSpec& o : kOptions) {
    if (word.size() == 2 && word[0] == '-' && o.letter && word[1] == o.letter) return &o;
    if (word.size() > 2 && word.substr(0, 2) == "--" && word.substr(2) == o.name) return &o;
  }
  return nullptr;
}

// The case of text is ignored but tail is compared as it stands, so tail must be given in lower
// case: "SKY.PNG" ends with ".png".
bool ends_with(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) != tail[i]) return false;
  }
  return true;
}

// Where in a numbered name the frame number goes: one %d or %0Nd, with %%
// standing for a percent sign. False for any other use of %.
struct NumberField {
  // start is the place of the percent sign and length covers the whole field up to and including
  // the d. A width of 0 means a plain %d.
  std::size_t start = 0, length = 0;
  int width = 0;
};
// The result and numbered say different things: true with numbered false is a valid name without a
// field. field is written just when one is found.
bool number_field(const std::string& name, NumberField& field, bool& numbered) {
  numbered = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '%') continue;
    if (i + 1 < name.size() && name[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    int width = 0;
    // Stopping once the width reaches 100 keeps a long run of digits from overflowing the int; a
    // width over 9 is refused below in any case.
    while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j])) && width < 100)
      width = width * 10 + (name[j++] - '0');
    // Refused are a second field, a percent sign with no d after its digits, and a width of two
    // digits or more.
    if (numbered || j >= name.size() || name[j] != 'd' || width > 9) return false;
    numbered = true;
    // In "OUT-%04d.png" the percent sign is at 4 and the d at 7, which gives start 4, length 4 and
    // width 4.
    field = {i, j + 1 - i, width};
    i = j;
  }
  return true;
}

// The options of date, time and place against each other.
bool check_observation(const ShotRequest& r, std::string& error) {
  // These checks look at what was given, not in which order. --place together with --tz or
  // --utc-offset is allowed, since the last two give the offset and not the place.
  if (!r.place.empty() && (r.latitude_deg || r.longitude_deg)) {
    error = "--place and --lat/--lon both give the place: give one of them";
    return false;
  }
  if (!r.zone.empty() && r.utc_offset_h) {
    error = "--tz and --utc-offset both give LT - UT: give one of them";
    return false;
  }
  // "--date today" followed by a written date also fills both fields, so it ends here too.
  if ((r.date && r.date_today) || (r.time && r.time_now)) {
    error = "--now and --date/--time both give the date or time: give one of them";
    return false;
  }
  return true;
}

// The options against each other, once all are read.
bool check_request(ShotRequest& r, std::string& error) {
  // error must be empty on entry, because the branch for --list-names returns whether it still is.
  // The order counts: the requests that print text return before the tests that ask for an output
  // file, and what passes them is a picture or a time-lapse.
  if (!check_observation(r, error)) return false;
  if (r.list_names) {
    if (r.almanac || !r.output.empty()) error = "--list-names prints the names alone: no -o, no --almanac";
    return error.empty();
  }
  if (!r.find.empty() && !r.track.empty()) {
    error = "--find and --track both aim the view: give one";
    return false;
  }
  if (r.json && !r.almanac) {
    error = "--json needs --almanac";
    return false;
  }
  // The almanac may go with --find. It returns here, so that neither a missing output nor the
  // options of a time-lapse are held against it.
  if (r.almanac) {
    if (!r.output.empty()) error = "--almanac prints its table: no -o";
    return r.output.empty();
  }
  if (!r.list_places.empty()) {
    if (!r.output.empty()) error = "--list-places prints the places: no -o";
    return r.output.empty();
  }
  if (r.output.empty()) {
    error = "no output: give -o OUT.png, -o OUT-%04d.png or -o OUT.gif";
    return false;
  }
  // One frame needs no step, and since frames defaults to 1, a count of 1 that was written out
  // cannot be told from the default.
  if (r.frames > 1 && r.step == TimeStep::none) {
    error = "--frames " + std::to_string(r.frames) + " needs --step";
    return false;
  }
  if (r.back && r.step == TimeStep::none) {
    error = "--back needs --step";
    return false;
  }
  // Returning before number_field leaves a percent sign in a .gif name as an ordinary character;
  // frame_name treats that kind the same way.
  if (ends_with(r.output, ".gif")) {
    r.output_kind = OutputKind::gif;
    return true;
  }
  if (!ends_with(r.output, ".png")) {
    error = "-o " + r.output + ": the output is a .png or a .gif file";
    return false;
  }
  NumberField field;
  bool numbered = false;
  if (!number_field(r.output, field, numbered)) {
    error = "-o " + r.output + ": a numbered name holds one %d or %04d (%% for a percent sign)";
    return false;
  }
  r.output_kind = numbered ? OutputKind::numbered_png : OutputKind::png;
  // Without a number every frame would have the same name. Cutting the last four characters for
  // the hint relies on the .png test above: "sky.png" becomes "sky-%04d.png".
  if (!numbered && r.frames > 1) {
    error = "-o " + r.output + " holds one picture: for " + std::to_string(r.frames) +
            " frames name it like " + r.output.substr(0, r.output.size() - 4) + "-%04d.png, or use .gif";
    return false;
  }
  return true;
}

// The line of an option in a usage text.
std::string option_line(const OptionSpec& o) {
  // The four blanks take the room of "-o, ", so that long names line up whether or not there is a
  // letter.
  std::string left = o.letter ? std::string("-") + o.letter + ", " : "    ";
  left += std::string("--") + o.name;
  if (o.argument) left += std::string(" ") + o.argument;
  if (left.size() < 26) left.resize(26, ' ');
  // The help wrapped between words to fit 80 columns, each further line
  // under the start of the first.
  std::string text, line = "  " + left + " ";
  // With the left part filled to 26 characters the help starts after 29 columns. A longer left
  // part is not cut, and its further lines are indented to match it.
  const std::size_t indent = line.size();
  std::istringstream words(o.help);
  for (std::string word; words >> word;) {
    // A line longer than the indent already holds a word. Asking for that first means a word too
    // long for 80 columns is put on the line anyway, rather than sending out an empty one. The 1
    // is the blank between words.
    if (line.size() > indent && line.size() + 1 + word.size() > 80) {
      text += line + "\n";
      line.assign(indent, ' ');
    } else if (line.size() > indent) {
      line += ' ';
    }
    line += word;
  }
  return text + line + "\n";
}

}  // namespace

// Control bytes are written out as two hex digits so that a refusal stays on one line: a newline,
// byte 10, is shown as \x0a. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
std::string shown_value(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    } else {
      text += c;
    }
  }
  return text;
}

// Tests for the same bytes that shown_value writes out; the two must be changed together.
bool has_control_character(std::string_view value) {
  for (const char c : value)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// The span looks into the static table, so it holds for the whole run and nothing needs freeing.
std::span<const OptionSpec> option_table() { return kOptions; }

namespace {

// The options of date, time and place, the ones a settings file takes.
constexpr std::string_view kObservationOptions[] = {"now", "place", "tz", "date", "time", "utc-offset", "lat", "lon", "help"};

// Matches by name, so renaming a row in kOptions without the list above would drop it from
// parse_observation and its usage text.
bool observation_option(const OptionSpec& o) {
  return std::find(std::begin(kObservationOptions), std::end(kObservationOptions), o.name) !=
         std::end(kObservationOptions);
}

// Reads the words into the request; `only_observation` refuses the other options.
ParseResult read_words(int argc, const char* const* argv, ShotRequest& request, std::string& error,
                       bool only_observation) {
  for (int i = 1; i < argc; ++i) {
    std::string_view word(argv[i]);
    std::string inline_value;
    bool has_inline = false;
    // The split is at the first equals sign, so a value may hold more of them: "--output=a=b.png"
    // gives "a=b.png". Short options take no value this way.
    if (const std::size_t equals = word.find('='); word.substr(0, 2) == "--" && equals != std::string_view::npos) {
      inline_value = std::string(word.substr(equals + 1));
      has_inline = true;
      word = word.substr(0, equals);
    }
    const OptionSpec* option = find_option(word);
    // An option outside the list is reported just like one that does not exist.
    if (option && only_observation && !observation_option(*option)) option = nullptr;
    if (!option) {
      error = "unknown option " + shown_value(argv[i]) + " (--help lists them)";
      return ParseResult::error;
    }
    // Help ends the reading at once: words after it are not looked at, but an error in a word
    // before it has already been returned.
    if (std::string_view(option->name) == "help") return ParseResult::help;
    const std::string shown(word);
    const char* value = nullptr;
    if (option->argument) {
      if (has_inline) {
        // inline_value ends with this pass of the loop, so an apply function must copy what it
        // keeps and not store the pointer.
        value = inline_value.c_str();
      } else if (option->argument_optional) {
        // The next word is taken just when it does not begin with a dash, so that an option may
        // follow. A text that does begin with one has to be given after an equals sign.
        if (i + 1 < argc && argv[i + 1][0] != '-') value = argv[++i];
      } else if (i + 1 < argc) {
        // A required value is taken whatever it begins with, as "--lat -33.9" and "--date
        // -500-03-21" need. The cost is that "--place --tz" reads "--tz" as the place.
        value = argv[++i];
      } else {
        error = shown + " needs " + option->argument + " (" + option->help + ")";
        return ParseResult::error;
      }
    } else if (has_inline) {
      error = shown + " takes no value";
      return ParseResult::error;
    }
    std::string problem;
    if (value && has_control_character(value)) {
      error = shown + " " + shown_value(value) + ": no value holds control characters";
      return ParseResult::error;
    }
    // For a switch, or --list-names alone, value is null here. Such an apply must return true,
    // because the refusal below reads value as text.
    if (!option->apply(value, request, problem)) {
      error = shown + " " + shown_value(value) + ": " + problem;
      return ParseResult::error;
    }
  }
  return ParseResult::run;
}

}  // namespace

// The options are compared after all words are read, so their order does not matter there. On help
// or an error the request may already be partly filled and should not be used.
ParseResult parse_command_line(int argc, const char* const* argv, ShotRequest& request, std::string& error) {
  const ParseResult read = read_words(argc, argv, request, error, false);
  if (read != ParseResult::run) return read;
  return check_request(request, error) ? ParseResult::run : ParseResult::error;
}

// Runs check_observation alone, since a settings request has no output file that check_request
// could ask for; output_kind is not set here.
ParseResult parse_observation(int argc, const char* const* argv, ShotRequest& request, std::string& error) {
  const ParseResult read = read_words(argc, argv, request, error, true);
  if (read != ParseResult::run) return read;
  return check_observation(request, error) ? ParseResult::run : ParseResult::error;
}

// The lines come in the order of kOptions, not in that of kObservationOptions.
std::string observation_usage() {
  std::string text;
  for (const OptionSpec& o : kOptions)
    if (observation_option(o)) text += option_line(o);
  return text;
}

std::string usage_text() {
  std::string text =
      "Usage: kosmiran-shot [options] -o OUT.png|OUT-%04d.png|OUT.gif\n"
      "       kosmiran-shot --almanac [--find NAME] [--json] [options]\n"
      "The sky of the planetarium as a picture, or as a time-lapse of its own\n"
      "time steps, or the day's rising and setting from the precise model;\n"
      "anything not given comes from the shipped settings.\n\n"
      "Options (man kosmiran-shot tells each one):\n";
  // Every option of the table, wrapped to a screen's width, so that the
  // whole text fits one screen however many options there are.
  std::string line;
  for (const OptionSpec& o : kOptions) {
    std::string word = o.letter ? std::string("-") + o.letter + ", " : "";
    word += std::string("--") + o.name;
    // Brackets mark an argument that may be left out, so the list shows "[TEXT]" for --list-names.
    if (o.argument) word += o.argument_optional ? std::string(" [") + o.argument + "]" : std::string(" ") + o.argument;
    // The 2 stands for the blanks put before each option. A line is sent out before it would pass
    // 80 columns, and the last one is added after the loop.
    if (!line.empty() && line.size() + 2 + word.size() > 80) {
      text += line + "\n";
      line.clear();
    }
    line += "  " + word;
  }
  text += line + "\n";
  text +=
      "\nExamples:\n"
      "  kosmiran-shot --date 2020-12-21 --time 17:30 --lat 48.2 --lon 16.37 \\\n"
      "      --find Jupiter --zoom 8 -o conjunction.png\n"
      "  kosmiran-shot --track Moon --step day --frames 30 -o moon.gif\n"
      "\nBad input ends with one line on standard error and status 2.\n";
  return text;
}

// number_field reads the name a second time here, by the same rules as the check of the request. A
// GIF name, or one those rules refuse, comes back as written.
std::string frame_name(const std::string& output, OutputKind kind, int number) {
  NumberField field;
  bool numbered = false;
  if (kind == OutputKind::gif || !number_field(output, field, numbered)) return output;
  // Without a field start would still be 0 and the number would replace the beginning of the name.
  // At the end of the output the loop does not reach it, while %% is still turned into one percent
  // sign.
  if (!numbered) field.start = output.size();
  std::string digits = std::to_string(number);
  // The width is a minimum: with %04d frame 7 becomes 0007, and frame 12345 keeps all five digits.
  if (static_cast<int>(digits.size()) < field.width) digits.insert(0, field.width - digits.size(), '0');
  std::string name;
  for (std::size_t i = 0; i < output.size(); ++i) {
    if (i == field.start) {
      name += digits;
      // Steps to the last character of the field, and the loop's own step passes it: in
      // "OUT-%04d.png" i goes from 4 to 7 and then to the point at 8.
      i += field.length - 1;
    } else {
      name += output[i];
      if (output[i] == '%' && i + 1 < output.size() && output[i + 1] == '%') ++i;
    }
  }
  return name;
}

}  // namespace shot
