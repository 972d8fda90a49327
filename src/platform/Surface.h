#pragma once

#include "platform/Color.h"

class DeviceContext;

// What a target face draws on: a picture box's drawing area in twips with 0,0 at its
// top-left corner, its circles, whose outline width and fill the box keeps between
// calls, and the device context of the same image for pen lines.
class Surface {
public:
    virtual ~Surface() = default;

    // The inside width and height in twips.
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    // Outline width of the following circles, in pixels (at least 1).
    virtual int DrawWidth() const = 0;
    virtual void setDrawWidth(int width) = 0;
    // Colour the following circles are filled with while FillStyle is 0.
    virtual Color FillColor() const = 0;
    virtual void setFillColor(Color color) = 0;
    // 0 fills the following circles solidly with FillColor; any other value leaves
    // their inside as it is.
    virtual int FillStyle() const = 0;
    virtual void setFillStyle(int style) = 0;

    // A full circle centred at (x, y) with the given radius, all in twips: the outline
    // DrawWidth pixels wide in the given colour, centred on the radius; the inside filled
    // as FillStyle says. It covers what was drawn before. A negative radius draws nothing.
    virtual void Circle(float x, float y, double radius, Color color) = 0;

    // The device context drawing into the same image as Circle.
    virtual DeviceContext& hdc() = 0;

protected:
    Surface() = default;
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;
};
