// Fuzz target: kosmiran-shot's command line. The input is the argument
// words, separated by NUL bytes. Every word list is a request within the
// options' ranges, help, or a refusal of one line that shows no control
// character.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shot/calendar_check.h"
#include "shot/options.h"
#include "tests/fuzz/scratch.h"

namespace {

void within(const std::optional<double>& value, double low, double high, const char* promise) {
  if (value && !(std::isfinite(*value) && *value >= low && *value <= high)) fuzz::broken(promise);
}

void check_request(const shot::ShotRequest& r) {
  // A table printed instead of a picture, or a picture with its output.
  if (r.almanac || r.list_names || !r.list_places.empty()) {
    if (!r.output.empty()) fuzz::broken("a printed table with an output");
    return;
  }
  if (r.output.empty()) fuzz::broken("a request without an output");
  if (r.date && !shot::date_problem(*r.date).empty()) fuzz::broken("a date the calendar refuses");
  if (r.time && (r.time->hour < 0 || r.time->hour > 23 || r.time->minute < 0 || r.time->minute > 59 ||
                 r.time->second < 0 || r.time->second > 59))
    fuzz::broken("a time off the clock");
  within(r.latitude_deg, -90, 90, "a latitude past a pole");
  within(r.longitude_deg, -360, 360, "a longitude past a turn");
  within(r.azimuth_deg, -360, 360, "an azimuth past a turn");
  within(r.elevation_deg, 0, 90, "an elevation below the horizon or past the zenith");
  within(r.utc_offset_h, -24, 24, "an offset of more than a day");
  if (r.frames < 1 || r.frames > 100000) fuzz::broken("a number of frames out of range");
  if (r.frames > 1 && r.step == shot::TimeStep::none) fuzz::broken("frames without a step");
  if (r.delay_ms % 10 != 0 || r.delay_ms < 10) fuzz::broken("a delay GIF cannot hold");
  for (char c : r.find + r.output + r.data_dir + r.place + r.zone)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) fuzz::broken("a control character taken");
  // The frames' names: the first and a far one.
  for (int number : {1, r.frames}) {
    if (shot::frame_name(r.output, r.output_kind, number).empty()) fuzz::broken("an empty frame name");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"kosmiran-shot", ""};
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back("");
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  shot::ShotRequest request;
  std::string error;
  switch (shot::parse_command_line(static_cast<int>(argv.size()), argv.data(), request, error)) {
    case shot::ParseResult::run: check_request(request); break;
    case shot::ParseResult::help:
      if (shot::usage_text().empty()) fuzz::broken("no help");
      break;
    case shot::ParseResult::error:
      if (error.empty()) fuzz::broken("a refusal without a message");
      for (char c : error)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) fuzz::broken("a refusal that is not one plain line");
      break;
  }
  return 0;
}
