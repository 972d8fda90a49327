#pragma once

#include <array>

class Destination;
class DrawingBox;
class SpotBox;
struct PageOptions;

// The boxes a page is drawn with: the spot boxes, whose geometry places each spot (and
// which the preview draws into), and the drawing boxes used when printing.
struct RenderBoxes {
    std::array<DrawingBox*, 6> pbTarget;
    std::array<SpotBox*, 6> pbInvisiblePrint;
};

// Lays out the options' Spots (1 to 6) on the destination, then draws one face per spot:
// into the spot boxes for the preview page, or for the printer three times larger into
// the drawing boxes, each handed to the printer at a third of its size.
void DrawEverything(const PageOptions& options, Destination& destination, const RenderBoxes& boxes);
