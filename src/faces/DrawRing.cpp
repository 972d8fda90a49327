#include "faces/DrawRing.h"

#include "app/basTarvik.h"
#include "platform/Surface.h"

namespace {

// Outline widths in pixels. The printing widths are for the three-times-larger box that
// is printed at a third of its size; the thin one is 6 there, not 3.
constexpr int ThickPreviewWidth = 3;
constexpr int ThinPreviewWidth = 1;
constexpr int ThickPrintingWidth = 9;
constexpr int ThinPrintingWidth = 6;

// How far in, per pixel of line width, the second circle lies.
constexpr double TwipsPerLinePixel = 13.0;

int lineWidth(bool Thick)
{
    if (basTarvik.Printing != 0) {
        return Thick ? ThickPrintingWidth : ThinPrintingWidth;
    }
    return Thick ? ThickPreviewWidth : ThinPreviewWidth;
}

} // namespace

void DrawRing(Surface& Box, float X, float Y, float Radius, Color ZoneColor, bool Thick,
              Color LineColor)
{
    const int w = lineWidth(Thick);
    Box.setDrawWidth(w);
    Box.setFillColor(ZoneColor);
    Box.setFillStyle(0);
    Box.Circle(X, Y, Radius, LineColor);

    const double innerRadius = static_cast<double>(Radius) - TwipsPerLinePixel * w;
    // A ring this small is all outline; there is no inner part to repaint.
    if (innerRadius <= 0.0) {
        return;
    }
    Box.setFillStyle(0);
    Box.Circle(X, Y, innerRadius, ZoneColor);
}
