// The planet boxes of the picture: every planet on the map, or the selected one.
#pragma once

// Draws the boxes once more (exclusive-or: shows or removes them).
void drawboxes();
