// Turns the Debian console fonts into the BIOS's code-page-437 fonts
// (pc/bios/font_8x14.cpp and pc/bios/font_8x16.cpp).
//
//   psf_to_cpp DEFAULT8x16.psf.gz UNI2-VGA14.psf.gz CP850-8x14.psf.gz OUTDIR
//
// 8 x 16: default8x16 holds the code page in glyph order (checked against its
// Unicode table). 8 x 14: cp850-8x14 for every character code page 850 also
// has (found by Unicode); then Uni2-VGA14 through its Unicode table where the
// glyph is the character's own and not an approximation; the rest from the
// 16-row glyph with its blank top and bottom rows trimmed.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Code page 437 as Unicode; 1-31 and 127 are the graphic symbols.
constexpr std::array<uint16_t, 256> kCp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Code page 850 from 128 up (below 128 it is the same as 437).
constexpr std::array<uint16_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

struct PsfFont {
  int height = 0;
  std::vector<std::vector<uint8_t>> glyphs;
  std::map<uint16_t, int> glyph_of;  // Unicode -> first glyph that shows it
  std::vector<std::vector<uint16_t>> code_points;  // per glyph, from the table
};

bool fail(const std::string& message) {
  std::fprintf(stderr, "psf_to_cpp: %s\n", message.c_str());
  return false;
}

bool read_gzip(const char* path, std::vector<uint8_t>& bytes) {
  gzFile file = gzopen(path, "rb");
  if (!file) return fail(std::string("cannot open ") + path);
  std::array<uint8_t, 4096> chunk{};
  int n;
  while ((n = gzread(file, chunk.data(), chunk.size())) > 0) bytes.insert(bytes.end(), chunk.data(), chunk.data() + n);
  gzclose(file);
  return n == 0 || fail(std::string("cannot read ") + path);
}

// PSF version 1: magic 36h 04h, mode, glyph height; mode bit 0 = 512 glyphs,
// bit 1 = a Unicode table follows (per glyph: code points, FFFEh starts a
// sequence, FFFFh ends the glyph's entry).
bool read_psf1(const char* path, PsfFont& font) {
  std::vector<uint8_t> bytes;
  if (!read_gzip(path, bytes)) return false;
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) return fail(std::string(path) + ": not a PSF1 font");
  const int count = (bytes[2] & 1) ? 512 : 256;
  font.height = bytes[3];
  std::size_t pos = 4;
  if (bytes.size() < pos + std::size_t(count) * font.height) return fail(std::string(path) + ": truncated");
  for (int g = 0; g < count; ++g, pos += font.height)
    font.glyphs.emplace_back(bytes.begin() + pos, bytes.begin() + pos + font.height);
  font.code_points.resize(static_cast<std::size_t>(count));
  if ((bytes[2] & 2) == 0) return true;
  int glyph = 0;
  bool in_sequence = false;
  for (; pos + 1 < bytes.size() && glyph < count; pos += 2) {
    const uint16_t u = static_cast<uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
    if (u == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (u == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      font.glyph_of.emplace(u, glyph);
      font.code_points[static_cast<std::size_t>(glyph)].push_back(u);
    }
  }
  return true;
}

bool is_blank(const std::vector<uint8_t>& glyph) {
  for (uint8_t row : glyph)
    if (row) return false;
  return true;
}

// A 16-row glyph as 14 rows. A glyph with blank top and bottom rows loses
// those. One that reaches both edges (box drawing) keeps rows 0-13: its
// horizontal bars sit on rows 5 and 7 in both fonts, so it joins the 14-row
// box characters, and its vertical strokes still run through the cell.
std::vector<uint8_t> trimmed(const std::vector<uint8_t>& glyph16) {
  if (glyph16.front() == 0 && glyph16.back() == 0) return {glyph16.begin() + 1, glyph16.end() - 1};
  return {glyph16.begin(), glyph16.begin() + 14};
}

bool write_font(const std::string& path, const char* name, int height, const std::vector<std::vector<uint8_t>>& glyphs,
                const std::string& provenance) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return fail("cannot write " + path);
  std::fprintf(out, "// The BIOS's 8 x %d code-page-437 font, generated by tools/fonts/psf_to_cpp; do not edit.\n", height);
  std::fprintf(out, "// %s\n", provenance.c_str());
  std::fprintf(out, "#include \"pc/bios/font.h\"\n\nnamespace pc::bios {\n\n");
  std::fprintf(out, "const std::array<uint8_t, 256 * %d> %s = {\n", height, name);
  for (int code = 0; code < 256; ++code) {
    std::fprintf(out, "    ");
    for (int row = 0; row < height; ++row) std::fprintf(out, "0x%02X,", glyphs[code][row]);
    std::fprintf(out, "  // %d\n", code);
  }
  std::fprintf(out, "};\n\n}  // namespace pc::bios\n");
  return std::fclose(out) == 0 || fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: psf_to_cpp default8x16.psf.gz Uni2-VGA14.psf.gz cp850-8x14.psf.gz OUTDIR\n");
    return 2;
  }
  PsfFont font16, uni14, cp850;
  if (!read_psf1(argv[1], font16) || !read_psf1(argv[2], uni14) || !read_psf1(argv[3], cp850)) return 1;
  if (font16.height != 16 || font16.glyphs.size() != 256 || uni14.height != 14 || cp850.height != 14)
    return fail("unexpected font sizes"), 1;

  // default8x16 is in code-page order: every printable code must be listed
  // under its own glyph, which also checks the table above.
  for (int code = 1; code < 256; ++code) {
    auto it = font16.glyph_of.find(kCp437[code]);
    if (it == font16.glyph_of.end() || it->second != code) {
      bool listed = false;  // a code point may also be listed under an earlier glyph
      for (const auto& [u, g] : font16.glyph_of) listed |= (g == code && u == kCp437[code]);
      if (!listed) return fail("default8x16 glyph " + std::to_string(code) + " is not U+" + std::to_string(kCp437[code])), 1;
    }
  }

  std::map<uint16_t, int> cp850_glyph_of;
  for (int code = 0; code < 256; ++code)
    cp850_glyph_of.emplace(code < 128 ? kCp437[code] : kCp850High[code - 128], code);
  std::map<uint16_t, int> cp437_code_of;
  for (int code = 0; code < 256; ++code) cp437_code_of.emplace(kCp437[code], code);

  std::vector<std::vector<uint8_t>> glyphs14(256);
  std::string from_uni2, from_16;
  for (int code = 0; code < 256; ++code) {
    const uint16_t u = kCp437[code];
    if (auto it = cp850_glyph_of.find(u); it != cp850_glyph_of.end()) {
      glyphs14[code] = cp850.glyphs[it->second];
      continue;
    }
    // Uni2-VGA14 lists approximations too (double box lines under the single
    // line's glyph, the triangles under the arrows): a glyph that also stands
    // for another code of the page is not this code's own.
    if (auto it = uni14.glyph_of.find(u); it != uni14.glyph_of.end()) {
      bool own = !is_blank(uni14.glyphs[it->second]);
      for (uint16_t other : uni14.code_points[it->second]) {
        auto c = cp437_code_of.find(other);
        own &= c == cp437_code_of.end() || c->second == code;
      }
      if (own) {
        glyphs14[code] = uni14.glyphs[it->second];
        from_uni2 += " " + std::to_string(code);
        continue;
      }
    }
    glyphs14[code] = trimmed(font16.glyphs[code]);
    from_16 += " " + std::to_string(code);
  }
  std::fprintf(stderr, "8x14: from Uni2-VGA14:%s; from default8x16 cut to 14 rows:%s\n", from_uni2.c_str(), from_16.c_str());

  const std::string dir = argv[4];
  if (!write_font(dir + "/font_8x16.cpp", "kFont8x16", 16, font16.glyphs,
                  "Source: console-data, default8x16.psf (GPL-2.0), glyph i = code i."))
    return 1;
  if (!write_font(dir + "/font_8x14.cpp", "kFont8x14", 14, glyphs14,
                  "Sources: console-data cp850-8x14.psf (GPL-2.0) for every code page 850 shares; codes" + from_uni2 +
                      " from console-setup-linux Uni2-VGA14.psf (public domain); codes" + from_16 +
                      " from default8x16 cut to 14 rows."))
    return 1;
  return 0;
}
