// Reading coordinates a character at a time: an angle is a number, perhaps
// minutes and seconds, and perhaps a hemisphere letter.
#include "places/coordinates.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace places {
namespace {

// Parses a pair of angles from text and formats such pairs back. One Reader holds the position in
// the text, and both calls of read_angle advance it, so the second angle starts where the first
// ended. The sign and letter stay apart from the magnitude until parse_coordinates knows which
// angle is the latitude. It then applies the signs, checks the ranges and stores the result.
struct Angle {
  double degrees = 0;   // without its sign or hemisphere
  bool negative = false;
  char hemisphere = 0;  // 'N', 'S', 'E', 'W' or 0
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void skip_blanks() {
    while (i_ < text_.size() && text_[i_] == ' ') ++i_;
  }
  bool done() const { return i_ >= text_.size(); }
  // Moves only on a full match, so i_ never passes the end and substr cannot throw.
  bool take(std::string_view word) {
    if (text_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }
  bool take_any(std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
      if (take(w)) return true;
    return false;
  }
  // An unsigned decimal number.
  std::optional<double> number() {
    const std::size_t start = i_;
    while (i_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[i_])) || text_[i_] == '.')) ++i_;
    if (i_ == start) return std::nullopt;
    // strtod needs a terminated string, which a view does not promise.
    const std::string digits(text_.substr(start, i_ - start));
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // The scan accepts repeated dots, so "1.2.3" stops strtod early and is refused here, as is a
    // lone ".".
    if (*end != '\0') return std::nullopt;
    return value;
  }
  char hemisphere() {
    if (done()) return 0;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[i_])));
    if (c != 'N' && c != 'S' && c != 'E' && c != 'W') return 0;
    ++i_;
    return c;
  }

 private:
  std::string_view text_;
  std::size_t i_ = 0;
};

// Degrees, then minutes and seconds when a degree sign came first.
std::optional<Angle> read_angle(Reader& in) {
  Angle angle;
  in.skip_blanks();
  angle.negative = in.take("-");
  if (!angle.negative) in.take("+");
  // No blanks are skipped after the sign, so "- 5" is refused.
  const std::optional<double> degrees = in.number();
  if (!degrees) return std::nullopt;
  angle.degrees = *degrees;
  in.skip_blanks();
  if (in.take_any({"°", "º", "d"})) {
    in.skip_blanks();
    // A number after the degree sign always counts as minutes: "48° 16°" is refused, while "48°,
    // 16°" passes because the comma ends the first angle.
    if (const std::optional<double> minutes = in.number()) {
      in.skip_blanks();
      if (*minutes >= 60 || !in.take_any({"'", "′", "’"})) return std::nullopt;
      angle.degrees += *minutes / 60;
      in.skip_blanks();
      if (const std::optional<double> seconds = in.number()) {
        in.skip_blanks();
        if (*seconds >= 60 || !in.take_any({"\"", "″", "''", "”"})) return std::nullopt;
        // 33°52'10" gives 33 + 52/60 + 10/3600, about 33.8694.
        angle.degrees += *seconds / 3600;
      }
    }
  }
  in.skip_blanks();
  angle.hemisphere = in.hemisphere();
  // A minus and a letter would both give the direction, so "-33S" is refused.
  if (angle.hemisphere && angle.negative) return std::nullopt;
  return angle;
}

double signed_degrees(const Angle& a) {
  return a.negative || a.hemisphere == 'S' || a.hemisphere == 'W' ? -a.degrees : a.degrees;
}

bool latitude_letter(char c) { return c == 'N' || c == 'S'; }

}  // namespace

bool parse_coordinates(std::string_view text, Coordinates& at) {
  Reader in(text);
  const std::optional<Angle> first = read_angle(in);
  if (!first) return false;
  in.skip_blanks();
  const bool comma = in.take(",");
  // Without a comma the first angle must end in a letter or a blank.
  const std::optional<Angle> second = read_angle(in);
  in.skip_blanks();
  if (!second || !in.done()) return false;
  // Refuses "48.2-16.37", which would otherwise read as 48.2 and -16.37.
  if (!comma && !first->hemisphere && !second->hemisphere && text.find(' ') == std::string_view::npos) return false;
  Angle latitude = *first, longitude = *second;
  if (first->hemisphere || second->hemisphere) {
    // Both with letters, one of each kind.
    if (!first->hemisphere || !second->hemisphere ||
        latitude_letter(first->hemisphere) == latitude_letter(second->hemisphere))
      return false;
    // "16.37E 48.2N" is put into latitude, longitude order before the differing limits below are
    // applied.
    if (!latitude_letter(first->hemisphere)) std::swap(latitude, longitude);
  }
  const double lat = signed_degrees(latitude), lon = signed_degrees(longitude);
  if (std::fabs(lat) > 90 || std::fabs(lon) > 180) return false;
  // Written only on success; a refused text leaves the caller's value as it was.
  at = {lat, lon};
  return true;
}

namespace {

std::string angle_text(double degrees, char positive, char negative) {
  char text[32];
  // The letter carries the sign, so -33.8694 as a latitude becomes "33.8694S"; zero takes the
  // positive letter.
  std::snprintf(text, sizeof text, "%.4f%c", std::fabs(degrees), degrees < 0 ? negative : positive);
  return text;
}

}  // namespace

std::string coordinates_text(const Coordinates& at) {
  return angle_text(at.latitude_deg, 'N', 'S') + " " + longitude_text(at.longitude_deg);
}

std::string longitude_text(double longitude_deg) { return angle_text(longitude_deg, 'E', 'W'); }

}  // namespace places
