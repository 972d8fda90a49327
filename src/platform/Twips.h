#pragma once

#include <QRect>

// A rectangle given in twips of its container, in the screen's pixels.
QRect TwipsToPixels(double left, double top, double width, double height);

// A length in twips, in whole pixels horizontally or vertically.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
