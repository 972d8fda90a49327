#pragma once

#include "platform/Color.h"

class Surface;
struct PageOptions;

// One ring of a face: a disc of `radius` twips around (x, y) filled with zoneColor and
// outlined in lineColor, heavy or thin. The outline is 3 or 1 pixels wide in the preview
// and 9 or 6 while printing (into a box three times larger). A second circle 13 twips
// per pixel of line width further in repaints the inner part of the outline in the zone
// colour, so that the outline lies just inside the ring's radius. Leaves the box's
// DrawWidth, FillColor and FillStyle as it set them.
void DrawRing(const PageOptions& options, Surface& box, float x, float y, float radius,
              Color zoneColor, bool thick, Color lineColor);
