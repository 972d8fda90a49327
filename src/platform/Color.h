#pragma once

#include <QColor>
#include <cstdint>

// Colours travel through the program as 0x00BBGGRR values (red in the low byte), the
// form the drawing code and the window's design give them in. This is the one place
// where they become Qt colours.
using Color = std::uint32_t;

QColor toQColor(Color color);
