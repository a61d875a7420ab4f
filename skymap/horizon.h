// The map frame, the horizon with its per-column border, the direction bars
// with the date line, and the exclusive-or box that marks objects.
#pragma once

#include <cstdint>

void drawframe(int colour);
// Fills horizbrdr for the current view and draws the dotted horizon.
void drawhorizon();

void azscale(int32_t julday);
void azmarker(double azimuth);
void elscale();
void elmarker(double elevation);

// A 9 x 9 box around (x, y) in exclusive-or, clipped at the screen edges.
void markbox(int x, int y, int colour);
