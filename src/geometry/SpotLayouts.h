#pragma once

#include <array>

class Box;
class Destination;

// The spot boxes of the main window, pbTarget(0) to pbTarget(5).
using SpotBoxes = std::array<Box*, 6>;

// Each layout places the first N spot boxes on a page of the destination's size, with
// half-inch margins (scaled by basTarvik.PageScale) and fixed gaps between the boxes.
void LayoutSpots1(const Destination& Destination, const SpotBoxes& pbTarget);
void LayoutSpots2(const Destination& Destination, const SpotBoxes& pbTarget);
void LayoutSpots3(const Destination& Destination, const SpotBoxes& pbTarget);
void LayoutSpots4(const Destination& Destination, const SpotBoxes& pbTarget);
void LayoutSpots5(const Destination& Destination, const SpotBoxes& pbTarget);
void LayoutSpots6(const Destination& Destination, const SpotBoxes& pbTarget);

// Runs the layout for Spot spots; any other number lays out nothing.
void LayoutSpots(int Spot, const Destination& Destination, const SpotBoxes& pbTarget);
