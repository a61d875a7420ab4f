// The map's geometry, derived once at start-up from the settings.
#pragma once

// Keeps the map edges on the screen, derives the map centre and half sizes,
// puts the graphics cursor at the centre.
void mapgeometry();
