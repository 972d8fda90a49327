#pragma once

class Surface;
struct FaceTables;
struct PageOptions;

// The X at the centre of a face, drawn last with a pen through the box's device context:
// two diagonals of the face's MarkSize x scale twips corner to corner, MarkPenWidth x
// scale twips wide, with flat ends, in the face's mark colour for the options' ColorMode
// (black for an unknown one). It is centred on the box itself (half its ScaleWidth and
// ScaleHeight), whole pixels rounded half to even.
void DrawCenterMark(const PageOptions& options, Surface& box, double scale, const FaceTables& face);
