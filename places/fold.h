// Names as they are compared: without case, accents and the other marks of
// Latin letters, so that "zurich" finds Zürich and "sao paulo" São Paulo.
#pragma once

#include <string>
#include <string_view>

namespace places {

// The UTF-8 text in lower-case ASCII where it is Latin: letters with marks as
// their base letter, ß as ss, æ as ae, ø as o and so on, combining marks
// dropped, curly apostrophes made straight, runs of blanks made one blank and
// the ends trimmed. Other scripts are kept as they are.
std::string fold_name(std::string_view text);

// The least number of one-character insertions, deletions and changes that
// turn one text into the other.
int edit_distance(std::string_view a, std::string_view b);

}  // namespace places
