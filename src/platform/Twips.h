#pragma once

#include <QRect>
#include <QSize>

// A rectangle given in twips of its container, in the screen's pixels.
QRect TwipsToPixels(double left, double top, double width, double height);

// A length in twips, in whole pixels horizontally or vertically.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

// A length in whole pixels of the screen, in twips horizontally or vertically.
float PixelsToTwipsX(int pixels);
float PixelsToTwipsY(int pixels);

// The place and size of a box or control in twips of its container, kept exactly as
// given; its pixels follow from them.
struct TwipsGeometry {
    float Left = 0.0f;
    float Top = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    // The size in whole pixels; a negative size counts as none.
    QSize pixelSize() const;
    // The place and size in whole pixels of the container.
    QRect pixelRect() const;
};
