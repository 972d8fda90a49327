#include "faces/DrawRing.h"

#include "geometry/PageOptions.h"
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

int lineWidth(bool printing, bool thick)
{
    if (printing) {
        return thick ? ThickPrintingWidth : ThinPrintingWidth;
    }
    return thick ? ThickPreviewWidth : ThinPreviewWidth;
}

} // namespace

void DrawRing(const PageOptions& options, Surface& box, float x, float y, float radius,
              Color zoneColor, bool thick, Color lineColor)
{
    const int w = lineWidth(options.Printing, thick);
    box.setDrawWidth(w);
    box.setFillColor(zoneColor);
    box.setFillStyle(0);
    box.Circle(x, y, radius, lineColor);

    const double innerRadius = static_cast<double>(radius) - TwipsPerLinePixel * w;
    // A ring this small is all outline; there is no inner part to repaint.
    if (innerRadius <= 0.0) {
        return;
    }
    box.setFillStyle(0);
    box.Circle(x, y, innerRadius, zoneColor);
}
