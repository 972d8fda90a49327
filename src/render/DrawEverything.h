#pragma once

#include <array>

class Destination;
class PictureBox;
struct PageOptions;

// The main window's boxes a page is drawn with: the spot boxes, whose geometry places
// each spot, and the hidden drawing boxes used when printing.
struct RenderBoxes {
    std::array<PictureBox*, 6> pbTarget;
    std::array<PictureBox*, 6> pbInvisiblePrint;
};

// Lays out the options' Spots (1 to 6) on the destination, then draws one face per spot.
void DrawEverything(const PageOptions& options, Destination& destination, const RenderBoxes& boxes);
