#pragma once

#include "platform/Color.h"

#include <array>
#include <span>

// A face is data: its rings' radii, the entries of its ring table it fills for each
// colour mode, and its centre mark. One routine draws every face from these tables.

// Columns of a face's ring table that one fill writes, one entry per ring, outermost
// first. An empty column leaves its entries as they were.
struct RingFill {
    std::span<const bool> Thick{};
    std::span<const Color> ZoneColor{};
    std::span<const Color> LineColor{};
};

struct FaceTables {
    // Outer radius of each ring in twips on paper (Scale 1), outermost first.
    std::span<const double> RadiusConstants;
    // Entries filled whatever ColorMode holds.
    RingFill AnyColorMode;
    // Entries filled for ColorMode 1 (colour), 2 (gray) and 3 (black and white). With
    // any other ColorMode the entries stay as they start: black and thin.
    std::array<RingFill, 3> ByColorMode;
    // The mark's colour for ColorMode 1, 2 and 3; black for any other.
    std::array<Color, 3> MarkColor;
    // Corner-to-corner length of each diagonal of the X, and its line width, in twips on
    // paper.
    double MarkSize = 0.0;
    double MarkPenWidth = 0.0;
};

extern const FaceTables Vegas3SpotFace;
extern const FaceTables NFAA4SpotFace;
extern const FaceTables NFAA5SpotFace;
