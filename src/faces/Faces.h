#pragma once

class Surface;
struct PageOptions;

// One spot of a target face drawn into a box: its rings from the outermost inwards, each
// covering the middle of the ones before, then the X of its centre mark. (centerX,
// centerY) is the spot's centre in the box's twips; scale 1 draws the face at its size
// on paper. The colours follow the options' ColorMode, the outlines their Printing. The
// box is not cleared first.
void DrawVegas3Spot(const PageOptions& options, Surface& box, float centerX, float centerY,
                    double scale);
void DrawNFAA4Spot(const PageOptions& options, Surface& box, float centerX, float centerY,
                   double scale);
void DrawNFAA5Spot(const PageOptions& options, Surface& box, float centerX, float centerY,
                   double scale);

// The face the options' TargetType selects: 1 Vegas 3-spot, 2 NFAA 4-spot, 3 NFAA 5-spot;
// any other value draws nothing.
void DrawFace(const PageOptions& options, Surface& box, float centerX, float centerY, double scale);
