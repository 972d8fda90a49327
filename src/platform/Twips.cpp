#include "platform/Twips.h"

#include "platform/Screen.h"

#include <algorithm>
#include <cmath>

int TwipsToPixelsX(double twips)
{
    return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelX()));
}

int TwipsToPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelY()));
}

QRect TwipsToPixels(double left, double top, double width, double height)
{
    return {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
            TwipsToPixelsY(height)};
}

float PixelsToTwipsX(int pixels)
{
    return static_cast<float>(pixels) * Screen::TwipsPerPixelX();
}

float PixelsToTwipsY(int pixels)
{
    return static_cast<float>(pixels) * Screen::TwipsPerPixelY();
}

QSize TwipsGeometry::pixelSize() const
{
    return {std::max(0, TwipsToPixelsX(Width)), std::max(0, TwipsToPixelsY(Height))};
}

QRect TwipsGeometry::pixelRect() const
{
    return {QPoint(TwipsToPixelsX(Left), TwipsToPixelsY(Top)), pixelSize()};
}
