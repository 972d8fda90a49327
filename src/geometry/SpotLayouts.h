#pragma once

#include <array>

class Box;
class Destination;
struct PageOptions;

// The spot boxes of the main window, pbTarget(0) to pbTarget(5).
using SpotBoxes = std::array<Box*, 6>;

// Each layout places the first N spot boxes on a page of the destination's size, with
// half-inch margins (scaled by the options' PageScale) and fixed gaps between the boxes.
void LayoutSpots1(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget);
void LayoutSpots2(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget);
void LayoutSpots3(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget);
void LayoutSpots4(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget);
void LayoutSpots5(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget);
void LayoutSpots6(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget);

// Runs the layout for the options' Spots; any other number than 1 to 6 lays out nothing.
void LayoutSpots(const PageOptions& options, const Destination& destination,
                 const SpotBoxes& pbTarget);
