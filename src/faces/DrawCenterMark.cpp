#include "faces/DrawCenterMark.h"

#include "faces/FaceTables.h"
#include "faces/Palette.h"
#include "geometry/PageOptions.h"
#include "platform/DeviceContext.h"
#include "platform/Screen.h"
#include "platform/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The cosine of 45 degrees, to four places.
constexpr double Cos45 = 0.7071;

// Nearest whole number, a value exactly halfway going to the even neighbour (the
// default floating-point rounding mode).
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The screen's twips per pixel as a whole number; never 0, which would put the mark at
// infinity on a screen denser than 2880 dots per inch.
double WholeTwipsPerPixel(float twipsPerPixel)
{
    return std::max(1.0, std::nearbyint(static_cast<double>(twipsPerPixel)));
}

Color markColor(const FaceTables& face, qint16 colorMode)
{
    return colorMode >= 1 && colorMode <= 3
               ? face.MarkColor[static_cast<std::size_t>(colorMode - 1)]
               : Palette::Black;
}

} // namespace

void DrawCenterMark(const PageOptions& options, Surface& box, double scale, const FaceTables& face)
{
    const double tx = WholeTwipsPerPixel(Screen::TwipsPerPixelX());
    const double ty = WholeTwipsPerPixel(Screen::TwipsPerPixelY());
    const int cx = RoundHalfEven(static_cast<double>(box.ScaleWidth()) / 2 / tx);
    const int cy = RoundHalfEven(static_cast<double>(box.ScaleHeight()) / 2 / ty);

    DeviceContext& dc = box.hdc();
    const GdiObject pen = dc.ExtCreatePen(
        PenStyle::Geometric | PenStyle::Solid | PenStyle::EndCapFlat | PenStyle::JoinRound,
        RoundHalfEven(scale * face.MarkPenWidth / tx),
        LogBrush{BrushStyleSolid, markColor(face, options.ColorMode), 0});
    const GdiObject previous = dc.SelectObject(pen);

    const double dx = (face.MarkSize / 2) * scale / tx * Cos45;
    const double dy = (face.MarkSize / 2) * scale / ty * Cos45;
    // Up left, up right, down left, down right; each stroke starts at the centre.
    const std::array<std::array<double, 2>, 4> ends{{
        {cx - dx, cy - dy},
        {cx + dx, cy - dy},
        {cx - dx, cy + dy},
        {cx + dx, cy + dy},
    }};
    for (const auto& [x, y] : ends) {
        dc.MoveToEx(cx, cy);
        dc.LineTo(RoundHalfEven(x), RoundHalfEven(y));
    }

    dc.SelectObject(previous);
    dc.DeleteObject(pen);
}
