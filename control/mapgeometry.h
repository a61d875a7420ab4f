// The map's geometry, derived once at start-up from the settings.
#pragma once

// The field parameters are sines of half the field angle: below the lower
// bound the Sun's disc and the projections outgrow any screen, at 1 and
// beyond there is no angle at all. The zoom keys stay inside them too.
inline constexpr double kLeastField = 0.01, kWidestField = 0.99;

// Keeps the map edges on the screen, derives the map centre and half sizes,
// puts the graphics cursor at the centre, and brings the other settings to
// values every drawing can use (drawablesettings).
void mapgeometry();

// Values that are not numbers become 0, the azimuth is reduced to
// (-360, 360), the elevation kept inside -90..90 and the three field
// parameters inside 0.01..0.99 (a field that is not a number: the widest).
void drawablesettings();
