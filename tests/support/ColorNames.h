#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QString>

// Colours as readable text, so a failed pixel check says what it found and expected.

// The pixel at (x, y) of the image, as "rgb(r, g, b)".
QString PixelName(const QImage& image, int x, int y);
// A 0x00BBGGRR colour as the image would show it, as "rgb(r, g, b)".
QString ColorName(Color color);
