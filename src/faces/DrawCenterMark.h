#pragma once

#include "platform/Color.h"

class Surface;

// The X at the centre of a face, drawn last with a pen through the box's device context:
// two diagonals MarkSize x Scale twips long corner to corner, MarkPenWidth x Scale twips
// wide, with flat ends, in MarkColor. It is centred on the box itself (half its
// ScaleWidth and ScaleHeight), whole pixels rounded half to even.
void DrawCenterMark(Surface& Box, double Scale, double MarkSize, double MarkPenWidth,
                    Color MarkColor);
