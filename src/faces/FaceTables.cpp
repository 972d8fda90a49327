#include "faces/FaceTables.h"

#include "faces/Palette.h"

namespace {

using namespace Palette;

// Radii of the six-ring faces: four-place inch values times 1440.
constexpr std::array<double, 6> SixRings{5681.232, 4522.464, 3431.232, 2272.464, 1136.304, 590.688};
constexpr std::array<bool, 6> SixRingsThick{true, true, true, true, true, false};
constexpr std::array<Color, 6> SixBlack{Black, Black, Black, Black, Black, Black};
constexpr std::array<Color, 6> SixWhite{White, White, White, White, White, White};

constexpr std::array<Color, 6> VegasColorZones{Blue, Red, Red, Yellow, Yellow, Yellow};
constexpr std::array<Color, 6> VegasGrayZones{DarkGray, LightGray, LightGray,
                                              PaleGray, PaleGray,  PaleGray};

constexpr std::array<Color, 6> NFAA4ColorZones{Black, Black, White, White, Black, Black};
constexpr std::array<Color, 6> NFAA4ColorLines{Black, White, Black, Black, Black, White};
constexpr std::array<Color, 6> NFAA4GrayZones{LightGray, LightGray, White,
                                              White,     LightGray, LightGray};
constexpr std::array<Color, 6> NFAA4GrayLines{Black, Black, Black, Black, Black, White};

constexpr std::array<double, 4> NFAA5Rings{4511.232, 3386.304, 2261.232, 1136.304};
constexpr std::array<bool, 4> NFAA5Thick{true, true, true, true};
constexpr std::array<Color, 4> NFAA5ColorZones{Navy, Navy, White, White};
constexpr std::array<Color, 4> NFAA5ColorLines{Navy, White, White, Navy};
constexpr std::array<Color, 4> NFAA5GrayZones{LightGray, LightGray, White, White};
constexpr std::array<Color, 4> FourBlack{Black, Black, Black, Black};
constexpr std::array<Color, 4> FourWhite{White, White, White, White};

constexpr bool fits(std::size_t rings, const RingFill& fill)
{
    const auto column = [rings](std::size_t size) {
        return size == 0 || size == rings;
    };
    return column(fill.Thick.size()) && column(fill.ZoneColor.size()) &&
           column(fill.LineColor.size());
}

// Every column a face fills has one entry per ring.
constexpr bool fits(const FaceTables& face)
{
    const std::size_t rings = face.RadiusConstants.size();
    bool result = fits(rings, face.AnyColorMode);
    for (const RingFill& fill : face.ByColorMode) {
        result = result && fits(rings, fill);
    }
    return result;
}

// The Vegas face keeps its heavy and thin black outlines in every colour mode, even
// one it has no colours for.
constexpr FaceTables Vegas3Spot{
    .RadiusConstants = SixRings,
    .AnyColorMode = {.Thick = SixRingsThick, .LineColor = SixBlack},
    .ByColorMode = {{
        {.ZoneColor = VegasColorZones},
        {.ZoneColor = VegasGrayZones},
        {.ZoneColor = SixWhite},
    }},
    .MarkColor = {Black, Black, Black},
    .MarkSize = 495.0,
    .MarkPenWidth = 87.84,
};

constexpr FaceTables NFAA4Spot{
    .RadiusConstants = SixRings,
    .AnyColorMode = {},
    .ByColorMode = {{
        {.Thick = SixRingsThick, .ZoneColor = NFAA4ColorZones, .LineColor = NFAA4ColorLines},
        {.Thick = SixRingsThick, .ZoneColor = NFAA4GrayZones, .LineColor = NFAA4GrayLines},
        {.Thick = SixRingsThick, .ZoneColor = SixWhite, .LineColor = SixBlack},
    }},
    .MarkColor = {White, White, Black},
    .MarkSize = 576.0,
    .MarkPenWidth = 118.08,
};

constexpr FaceTables NFAA5Spot{
    .RadiusConstants = NFAA5Rings,
    .AnyColorMode = {},
    .ByColorMode = {{
        {.Thick = NFAA5Thick, .ZoneColor = NFAA5ColorZones, .LineColor = NFAA5ColorLines},
        {.Thick = NFAA5Thick, .ZoneColor = NFAA5GrayZones, .LineColor = FourBlack},
        {.Thick = NFAA5Thick, .ZoneColor = FourWhite, .LineColor = FourBlack},
    }},
    .MarkColor = {Navy, Black, Black},
    .MarkSize = 1303.2,
    .MarkPenWidth = 254.88,
};

static_assert(fits(Vegas3Spot) && fits(NFAA4Spot) && fits(NFAA5Spot));

} // namespace

const FaceTables Vegas3SpotFace = Vegas3Spot;
const FaceTables NFAA4SpotFace = NFAA4Spot;
const FaceTables NFAA5SpotFace = NFAA5Spot;
