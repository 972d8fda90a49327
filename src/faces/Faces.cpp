#include "faces/Faces.h"

#include "app/basTarvik.h"
#include "faces/DrawCenterMark.h"
#include "faces/DrawRing.h"
#include "faces/FaceTables.h"
#include "faces/Palette.h"

#include <vector>

namespace {

struct Ring {
    float Radius = 0.0f;
    bool Thick = false;
    Color ZoneColor = Palette::Black;
    Color LineColor = Palette::Black;
};

void apply(const RingFill& fill, std::vector<Ring>& rings)
{
    for (std::size_t i = 0; i < fill.Thick.size(); ++i) {
        rings[i].Thick = fill.Thick[i];
    }
    for (std::size_t i = 0; i < fill.ZoneColor.size(); ++i) {
        rings[i].ZoneColor = fill.ZoneColor[i];
    }
    for (std::size_t i = 0; i < fill.LineColor.size(); ++i) {
        rings[i].LineColor = fill.LineColor[i];
    }
}

bool knownColorMode(qint16 ColorMode)
{
    return ColorMode >= 1 && ColorMode <= 3;
}

// The ring table is rebuilt on every call: entries start black and thin, the face fills
// what it fills for the current colour mode.
std::vector<Ring> BuildRings(const FaceTables& Face, double Scale, qint16 ColorMode)
{
    std::vector<Ring> rings(Face.RadiusConstants.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        rings[i].Radius = static_cast<float>(Face.RadiusConstants[i] * Scale);
    }
    apply(Face.AnyColorMode, rings);
    if (knownColorMode(ColorMode)) {
        apply(Face.ByColorMode[static_cast<std::size_t>(ColorMode - 1)], rings);
    }
    return rings;
}

void DrawTargetFace(const FaceTables& Face, Surface& Box, float CenterX, float CenterY,
                    double Scale)
{
    const qint16 ColorMode = basTarvik.ColorMode;
    for (const Ring& ring : BuildRings(Face, Scale, ColorMode)) {
        DrawRing(Box, CenterX, CenterY, ring.Radius, ring.ZoneColor, ring.Thick, ring.LineColor);
    }
    const Color MarkColor = knownColorMode(ColorMode)
                                ? Face.MarkColor[static_cast<std::size_t>(ColorMode - 1)]
                                : Palette::Black;
    DrawCenterMark(Box, Scale, Face.MarkSize, Face.MarkPenWidth, MarkColor);
}

} // namespace

void DrawVegas3Spot(Surface& Box, float CenterX, float CenterY, double Scale)
{
    DrawTargetFace(Vegas3SpotFace, Box, CenterX, CenterY, Scale);
}

void DrawNFAA4Spot(Surface& Box, float CenterX, float CenterY, double Scale)
{
    DrawTargetFace(NFAA4SpotFace, Box, CenterX, CenterY, Scale);
}

void DrawNFAA5Spot(Surface& Box, float CenterX, float CenterY, double Scale)
{
    DrawTargetFace(NFAA5SpotFace, Box, CenterX, CenterY, Scale);
}

void DrawFace(qint16 TargetType, Surface& Box, float CenterX, float CenterY, double Scale)
{
    switch (TargetType) {
    case 1:
        DrawVegas3Spot(Box, CenterX, CenterY, Scale);
        break;
    case 2:
        DrawNFAA4Spot(Box, CenterX, CenterY, Scale);
        break;
    case 3:
        DrawNFAA5Spot(Box, CenterX, CenterY, Scale);
        break;
    default:
        break;
    }
}
