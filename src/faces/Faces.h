#pragma once

#include <QtGlobal>

class Surface;

// One spot of a target face drawn into a box: its rings from the outermost inwards, each
// covering the middle of the ones before, then the X of its centre mark. (CenterX,
// CenterY) is the spot's centre in the box's twips; Scale 1 draws the face at its size
// on paper. The colours follow basTarvik.ColorMode. The box is not cleared first.
void DrawVegas3Spot(Surface& Box, float CenterX, float CenterY, double Scale);
void DrawNFAA4Spot(Surface& Box, float CenterX, float CenterY, double Scale);
void DrawNFAA5Spot(Surface& Box, float CenterX, float CenterY, double Scale);

// The face TargetType selects: 1 Vegas 3-spot, 2 NFAA 4-spot, 3 NFAA 5-spot; any other
// value draws nothing.
void DrawFace(qint16 TargetType, Surface& Box, float CenterX, float CenterY, double Scale);
