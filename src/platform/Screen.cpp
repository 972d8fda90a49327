#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr float TwipsPerInch = 1440.0f;
// 96 dots per inch, what a screen reports when nothing else is known.
constexpr float FallbackTwipsPerPixel = 15.0f;

std::optional<float>& fixedTwipsPerPixel()
{
    static std::optional<float> value;
    return value;
}

const QScreen* primaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

float twipsPerPixel(bool horizontal)
{
    if (fixedTwipsPerPixel()) {
        return *fixedTwipsPerPixel();
    }
    const QScreen* screen = primaryScreen();
    if (screen == nullptr) {
        return FallbackTwipsPerPixel;
    }
    const qreal dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // Whole twips per pixel, as the centre mark rounds them too: the mark and the rings
    // must map twips to the same pixels.
    return dpi > 0 ? std::max(1.0f, std::round(static_cast<float>(TwipsPerInch / dpi)))
                   : FallbackTwipsPerPixel;
}

} // namespace

namespace Screen {

float TwipsPerPixelX()
{
    return twipsPerPixel(true);
}

float TwipsPerPixelY()
{
    return twipsPerPixel(false);
}

float Width()
{
    const QScreen* screen = primaryScreen();
    return screen == nullptr ? 0.0f
                             : static_cast<float>(screen->geometry().width()) * TwipsPerPixelX();
}

float Height()
{
    const QScreen* screen = primaryScreen();
    return screen == nullptr ? 0.0f
                             : static_cast<float>(screen->geometry().height()) * TwipsPerPixelY();
}

void setTwipsPerPixel(std::optional<float> twipsPerPixel)
{
    fixedTwipsPerPixel() = twipsPerPixel;
}

} // namespace Screen
