// Folding names for comparison: a table of the base letters of the Latin
// letters with marks, and the edit distance for the nearest names.
#include "places/fold.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace places {
namespace {

// Two characters per code point: the letters it folds to, padded with a
// blank, or ".." for one that stays as it is. Made from each letter's
// canonical decomposition (its first letter, lower case) and, for letters that
// have none, the usual spelling without the mark.
constexpr std::string_view kLatin =  // U+00C0 to U+024F
    "a a a a a a aec e e e e i i i i d n o o o o o ..o u u u u y thss"  // U+00C0
    "a a a a a a aec e e e e i i i i d n o o o o o ..o u u u u y thy "  // U+00E0
    "a a a a a a c c c c c c c c d d d d e e e e e e e e e e g g g g "  // U+0100
    "g g g g h h h h i i i i i i i i i i ijijj j k k k l l l l l l l "  // U+0120
    "l l l n n n n n n n ngngo o o o o o oeoer r r r r r s s s s s s "  // U+0140
    "s s t t t t t t u u u u u u u u u u u u w w y y y z z z z z z s "  // U+0160
    "b ..........o ..............e e e ..f ........i ....l .........."  // U+0180
    "o o ..........................u u ........z z .................."  // U+01A0
    "........dzdzdzljljljnjnjnja a i i o o u u u u u u u u u u e a a "  // U+01C0
    "a a ....g g g g k k o o o o ....j dzdzdzg g ....n n a a ........"  // U+01E0
    "a a a a e e e e i i i i o o o o r r r r u u u u s s t t ....h h "  // U+0200
    "........z z a a e e o o o o o o o o y y ..............c c ......"  // U+0220
    "........u ..e e ........r r y y "  // U+0240
    ;
constexpr char32_t kLatinFirst = 0xC0;
constexpr std::string_view kLatinAdditional =  // U+1E00 to U+1EFF
    "a a b b b b b b c c d d d d d d d d d d e e e e e e e e e e f f "  // U+1E00
    "g g h h h h h h h h h h i i i i k k k k k k l l l l l l l l m m "  // U+1E20
    "m m m m n n n n n n n n o o o o o o o o p p p p r r r r r r r r "  // U+1E40
    "s s s s s s s s s s t t t t t t t t u u u u u u u u u u v v v v "  // U+1E60
    "w w w w w w w w w w x x x x y y z z z z z z h t w y ........ss.."  // U+1E80
    "a a a a a a a a a a a a a a a a a a a a a a a a e e e e e e e e "  // U+1EA0
    "e e e e e e e e i i i i o o o o o o o o o o o o o o o o o o o o "  // U+1EC0
    "o o o o u u u u u u u u u u u u u u y y y y y y y y ............"  // U+1EE0
    ;
constexpr char32_t kAdditionalFirst = 0x1E00;

// What a byte of a broken sequence reads as: no code point, kept as it is.
constexpr char32_t kBroken = 0xFFFFFFFF;

// The code point at `i`, which moves past it; a broken sequence is taken a
// byte at a time.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 1) {
    ++i;
    return lead;
  }
  if (length == 0 || i + length > text.size()) {
    ++i;
    return kBroken;
  }
  char32_t c = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return kBroken;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return c;
}

// The folded letters of a code point from one of the tables, or empty.
std::string_view table_letters(char32_t c) {
  std::string_view slot;
  if (c >= kLatinFirst && c < kLatinFirst + kLatin.size() / 2) {
    slot = kLatin.substr(2 * (c - kLatinFirst), 2);
  } else if (c >= kAdditionalFirst && c < kAdditionalFirst + kLatinAdditional.size() / 2) {
    slot = kLatinAdditional.substr(2 * (c - kAdditionalFirst), 2);
  }
  if (slot.empty() || slot == "..") return {};
  return slot[1] == ' ' ? slot.substr(0, 1) : slot;
}

bool combining_mark(char32_t c) { return c >= 0x300 && c < 0x370; }

}  // namespace

std::string fold_name(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  bool blank = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = next_code_point(text, i);
    if (c == ' ' || c == '\t' || c == 0xA0) {
      blank = !folded.empty();
      continue;
    }
    if (combining_mark(c)) continue;
    if (blank) folded += ' ';
    blank = false;
    if (c < 0x80) {
      folded += static_cast<char>(std::tolower(static_cast<int>(c)));
    } else if (c == 0x2018 || c == 0x2019 || c == 0x2BB || c == 0x2BC) {
      folded += '\'';
    } else if (const std::string_view letters = table_letters(c); !letters.empty()) {
      folded += letters;
    } else {
      folded += text.substr(start, i - start);
    }
  }
  return folded;
}

int edit_distance(std::string_view a, std::string_view b) {
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace places
