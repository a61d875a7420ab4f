// A place written as coordinates, in the forms people write them:
// "48.2,16.37", "48.2N 16.37E", "33°52'S 151°12'E", "33°52'10\"S 151°12'E".
#pragma once

#include <string>
#include <string_view>

namespace places {

struct Coordinates {
  double latitude_deg = 0;   // north positive
  double longitude_deg = 0;  // east positive
};

// Latitude then longitude as signed degrees, or each with N/S and E/W after
// it (in either order), in decimal degrees or degrees, minutes (') and
// seconds ("), with ° or d after the degrees; a comma or blanks between the
// two. False when the text is not such a pair or a value is out of range.
bool parse_coordinates(std::string_view text, Coordinates& at);

// The pair as "48.2085N 16.3721E".
std::string coordinates_text(const Coordinates& at);

// A longitude alone, as "16.3721E".
std::string longitude_text(double longitude_deg);

}  // namespace places
