// Fuzz target: the page's address. The first byte chooses the reading: an
// address as typed, or a view of the map as "Link to this view" writes it.
// An address that is read writes one that reads back as the same view; the
// link of any view the map can show reads back as that view.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shot/calendar_check.h"
#include "tests/fuzz/scratch.h"
#include "web/address.h"

namespace {

// Written, read back and written again: the same address.
void reads_back(const web::PageView& view) {
  const std::string written = web::address_of(view);
  web::PageView again;
  std::string error;
  if (!web::view_from_address(written, again, error)) {
    std::fprintf(stderr, "address %s: %s\n", written.c_str(), error.c_str());
    fuzz::broken("a link that its own reader refuses");
  }
  if (web::address_of(again) != written) fuzz::broken("a link that reads back as another view");
}

// Takes `n` bytes of the input as a number from 0 to 1.
struct Bytes {
  const uint8_t* data;
  std::size_t size;
  double share(int n) {
    uint64_t value = 0;
    for (int i = 0; i < n; ++i) {
      value = value << 8 | (size > 0 ? *data : 0);
      if (size > 0) ++data, --size;
    }
    return static_cast<double>(value) / std::pow(256.0, n);
  }
  double between(double low, double high, int n = 4) { return low + (high - low) * share(n); }
};

// A view the map can show: any day of the map's years, a time on the clock,
// a place, a direction, the layers, and a link's own parts.
web::PageView view_from(Bytes in) {
  web::PageView page;
  shot::ShotRequest& view = page.sky;
  shot::CivilDate date{static_cast<int>(std::floor(in.between(-shot::kYearLimit, shot::kYearLimit + 1))),
                       1 + static_cast<int>(in.share(1) * 12), 1 + static_cast<int>(in.share(1) * 31)};
  while (!shot::date_problem(date).empty() && date.day > 1) --date.day;
  if (date.year == 0) date.year = 1;
  if (date.year == 1582 && date.month == 10 && date.day > 4 && date.day < 15) date.day = 15;
  view.date = date;
  view.time = shot::ClockTime{static_cast<int>(in.share(1) * 24), static_cast<int>(in.share(1) * 60),
                              static_cast<int>(in.share(1) * 60)};
  view.utc_offset_h = in.between(-23.9999, 23.9999);
  view.latitude_deg = in.between(-90, 90);
  view.longitude_deg = in.between(-359.999, 359.999);
  view.azimuth_deg = in.between(-359.999, 359.999);
  view.elevation_deg = in.between(0, 90);
  view.zoom_steps = static_cast<int>(in.share(1) * 201) - 100;
  const double layers = in.share(1) * 256;
  const int bits = static_cast<int>(layers);
  view.figures = bits & 1, view.labels = bits & 2, view.grid = bits & 4, view.boxes = bits & 8;
  view.status = bits & 16, view.precise = bits & 32;
  const int modes[] = {0, 16, 18, 258};
  view.video_mode = modes[bits >> 6];
  const char* const constellations[] = {"", "CMa", "UMa", "Ori"};
  page.constellation = constellations[static_cast<int>(in.share(1) * 4)];
  const int planets[] = {web::kEveryPlanet, 0, 1, 3, 4, 5, 6, 7, 8};
  page.box_planet = planets[static_cast<int>(in.share(1) * 9)];
  const std::string_view keys = "rRsScClLbB12456789";
  for (int n = static_cast<int>(in.share(1) * 8); n > 0; --n) page.keys += keys[static_cast<int>(in.share(1) * keys.size())];
  return page;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] & 1) {
    reads_back(view_from(Bytes{data + 1, size - 1}));
    return 0;
  }
  const std::string_view address(reinterpret_cast<const char*>(data + 1), size - 1);
  web::PageView view;
  std::string error;
  if (!web::view_from_address(address, view, error)) {
    if (error.empty()) fuzz::broken("a refusal without a message");
    return 0;
  }
  reads_back(view);
  return 0;
}
