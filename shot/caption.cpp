// The caption's lines from the planetarium's state and their strip drawn in
// the BIOS font.
#include "shot/caption.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/ephemeris.h"
#include "astro/mapplan.h"
#include "astro/planets.h"
#include "control/state.h"
#include "data/arrays.h"
#include "pc/bios/font.h"

namespace shot {
namespace {

constexpr int kSun = 2, kMoon = 9, kPlanetsAndSun = 9, kBodies = 10;
constexpr int kMargin = 4;  // pixels above and below the text
// The colours the map uses: the date line's yellow, the place in the Variable
// Menu's light cyan, the model in the help's grey, the planets in the green of
// the map's "Visible Planets" line.
constexpr uint8_t kDateColour = 14, kPlaceColour = 11, kModelColour = 7, kPlanetColour = 2;

template <typename... Values>
std::string format(const char* pattern, Values... values) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

std::string date_and_time() {
  std::string text = format("%s %ld-%02d-%02d %02d:%02d", dayname[weekday(g.julday)],
                            static_cast<long>(truncate32(g.year)), g.month, g.day,
                            static_cast<int>(truncate32(g.hour)), static_cast<int>(truncate32(g.minute)));
  const int second = static_cast<int>(truncate32(g.second));
  if (second != 0) text += format(":%02d", second);
  text += " LT";
  if (g.ltminusut != 0) text += format(" = UT%+g", g.ltminusut);
  return text;
}

// The coordinates, after the place's name when it was given by one in plain
// letters that the font shows (not as coordinates).
std::string place(const std::string& named) {
  const bool shown = !named.empty() && std::isalpha(static_cast<unsigned char>(named[0])) &&
                     std::all_of(named.begin(), named.end(), [](char c) { return c >= ' ' && c <= '~'; });
  return (shown ? named + " " : "") + format("%.2f%c %.2f%c", std::fabs(g.latitude), g.latitude < 0 ? 'S' : 'N',
                                             std::fabs(g.longitude), g.longitude < 0 ? 'W' : 'E');
}

std::string model() {
  if (!g.precise) return "simple model";
  std::string text = "precise model";
  std::string standins;
  for (int k = 0; k < kBodies; ++k)
    if (simplestandsin(k)) standins += (standins.empty() ? "" : ", ") + std::string(bodyname[k]);
  return standins.empty() ? text : text + " (simple: " + standins + ")";
}

// A disc whose centre is on the map above the horizon.
bool discshown(int body) {
  const int x = planxy[body].x, y = planxy[body].y;
  return x < kOffMap && x >= 0 && x < g.scrwidth && y < horizbrdr[x];
}

// The lines in rows of `columns` cells: a piece that does not fit after the
// ones before it starts the next row, without its leading blanks, and a piece
// longer than a row is broken at its last blank that fits (at the row's end
// when it has none).
std::vector<CaptionLine> wrapped(const std::vector<CaptionLine>& lines, int columns) {
  const auto unindented = [](std::string& text) { text.erase(0, text.find_first_not_of(' ')); };
  const auto width = static_cast<std::size_t>(columns);
  std::vector<CaptionLine> rows;
  for (const CaptionLine& line : lines) {
    rows.emplace_back();
    std::size_t used = 0;
    for (CaptionPiece piece : line) {
      while (used + piece.text.size() > width) {
        if (used == 0) {
          std::size_t cut = piece.text.rfind(' ', width);
          if (cut == std::string::npos || cut == 0) cut = width;
          rows.back().push_back({piece.text.substr(0, cut), piece.colour});
          piece.text.erase(0, cut);
        }
        rows.emplace_back();
        used = 0;
        unindented(piece.text);
      }
      used += piece.text.size();
      rows.back().push_back(std::move(piece));
    }
  }
  return rows;
}

}  // namespace

std::vector<CaptionLine> caption_lines(const std::string& named) {
  CaptionLine planets{{"Planets:", kPlanetColour}};
  for (int i = 0; i < kPlanetsAndSun; ++i)
    if (i != kSun && planxy[i].x < kOffMap) {
      if (planets.size() > 1) planets.back().text += ",";  // the comma stays with the name before a new row
      planets.push_back({format(" %d %s", i + 1, bodyname[i]), kPlanetColour});
    }
  if (planets.size() == 1) planets.push_back({" none on the map", kPlanetColour});
  for (int body : {kSun, kMoon})
    if (discshown(body)) planets.push_back({std::string("   ") + bodyname[body], kDateColour});
  return {
      {{date_and_time(), kDateColour}, {"   " + place(named), kPlaceColour}, {"   " + model(), kModelColour}},
      planets,
  };
}

CaptionStrip caption_strip(int width_px, int cell_height, const std::string& place, int rows) {
  const int columns = width_px / 8 - 2;  // a blank cell on either side
  std::vector<CaptionLine> laid = wrapped(caption_lines(place), columns);
  if (rows > 0) laid.resize(static_cast<std::size_t>(rows));
  CaptionStrip strip{std::vector<uint8_t>(static_cast<std::size_t>(width_px) *
                                              (static_cast<int>(laid.size()) * cell_height + 2 * kMargin),
                                          0),
                     static_cast<int>(laid.size())};
  for (std::size_t l = 0; l < laid.size(); ++l) {
    int column = 1;
    for (const CaptionPiece& piece : laid[l]) {
      for (const char c : piece.text) {
        if (column > columns) break;
        const auto glyph = pc::bios::glyph(cell_height, static_cast<uint8_t>(c));
        for (int row = 0; row < cell_height; ++row) {
          const int y = kMargin + static_cast<int>(l) * cell_height + row;
          for (int bit = 0; bit < 8; ++bit)
            if (glyph[static_cast<std::size_t>(row)] & (0x80 >> bit))
              strip.pixels[static_cast<std::size_t>(y) * width_px + column * 8 + bit] = piece.colour;
        }
        ++column;
      }
    }
  }
  return strip;
}

}  // namespace shot
