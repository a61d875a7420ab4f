// Find's search: a planet, the Sun, the Moon, a constellation or a star by
// the name typed, and the view turned to it.
#pragma once

// Characters `nm` holds, the terminating zero not counted.
inline constexpr int kNameChars = 50;

// Codes the search leaves in `elevation` when it does not turn the view:
// all above 90, the highest a real elevation can be.
inline constexpr double kBodyBelowHorizon = 94;
inline constexpr double kMoonBelowHorizon = 96;
inline constexpr double kObjectBelowHorizon = 97;
inline constexpr double kNotRecognized = 112;

// The search over the n characters in `nm`: bodies, constellations by full
// name and abbreviation, then the find list; the first match wins and points
// `azimuth` and `elevation` at the object, or leaves the object's name in
// `nm` and a code above in `elevation`.
void searchname(int n);
