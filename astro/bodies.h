// The Sun, the Moon and the planets by number: the order of bodyname, of
// planxy, of the planet boxes and of every routine that takes a body k.
#pragma once

#include "control/state.h"

namespace body {

enum Number : int { mercury, venus, sun, mars, jupiter, saturn, uranus, neptune, pluto, moon, count };

// The planets and the Sun, which the mean elements place (the Moon has a
// series of its own).
inline constexpr int heliocentric = pluto + 1;
// PLANETPOS and the element tables hold the Earth in the Sun's place: the
// Sun's geocentric direction is the opposite of the Earth's heliocentric one.
inline constexpr int earth = sun;

static_assert(kEveryPlanet == heliocentric, "the boxes of every planet follow the planets' numbers");

}  // namespace body
