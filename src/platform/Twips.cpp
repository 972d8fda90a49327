#include "platform/Twips.h"

#include "platform/Screen.h"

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
