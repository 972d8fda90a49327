#pragma once

#include "platform/Color.h"

class Surface;

// One ring of a face: a disc of Radius twips around (X, Y) filled with ZoneColor and
// outlined in LineColor, heavy or thin. The outline is 3 or 1 pixels wide in the preview
// and 9 or 6 while printing (into a box three times larger). A second circle 13 twips
// per pixel of line width further in repaints the inner part of the outline in the zone
// colour, so that the outline lies just inside the ring's radius. Leaves the box's
// DrawWidth, FillColor and FillStyle as it set them.
void DrawRing(Surface& Box, float X, float Y, float Radius, Color ZoneColor, bool Thick,
              Color LineColor);
