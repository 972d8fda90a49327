#pragma once

#include "platform/Color.h"

#include <cstdint>

// Pen lines on a picture box's image, in the image's pixels with 0,0 at the top left.
// The calls keep the names and meanings the drawing code was written against: a pen is
// made with ExtCreatePen, selected into the context, used by MoveToEx/LineTo, taken out
// again and deleted. Results report success; the drawing code may ignore them.

// Style bits of ExtCreatePen: pen type, line style and end cap, or-ed together.
namespace PenStyle {
inline constexpr std::uint32_t Solid = 0x0;
inline constexpr std::uint32_t EndCapRound = 0x000;
inline constexpr std::uint32_t EndCapSquare = 0x100;
inline constexpr std::uint32_t EndCapFlat = 0x200;
inline constexpr std::uint32_t JoinRound = 0x0000;
inline constexpr std::uint32_t Geometric = 0x10000;
} // namespace PenStyle

inline constexpr std::uint32_t BrushStyleSolid = 0;

// The brush record a geometric pen is painted with.
struct LogBrush {
    std::uint32_t lbStyle = BrushStyleSolid;
    Color lbColor = 0;
    std::uint32_t lbHatch = 0;
};

// A handle of a drawing object made by a context; None is no object.
enum class GdiObject : std::uint32_t { None = 0 };

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    // A solid geometric pen Width pixels wide in the brush's colour. Returns None for a
    // style or brush this layer does not draw, or a negative width.
    virtual GdiObject ExtCreatePen(std::uint32_t style, int width, const LogBrush& brush) = 0;
    // Makes the pen the one lines are drawn with and returns the object it replaces.
    // None takes the pen out (lines then draw nothing). An unknown handle changes
    // nothing and returns None.
    virtual GdiObject SelectObject(GdiObject object) = 0;
    // Moves the current position without drawing.
    virtual bool MoveToEx(int x, int y) = 0;
    // Draws a line with the selected pen from the current position to (x, y), which
    // becomes the current position. Each line has its own end caps.
    virtual bool LineTo(int x, int y) = 0;
    // Deletes a pen. Fails for an unknown handle and for the pen that is selected.
    virtual bool DeleteObject(GdiObject object) = 0;

protected:
    DeviceContext() = default;
    DeviceContext(const DeviceContext&) = default;
    DeviceContext& operator=(const DeviceContext&) = default;
};
