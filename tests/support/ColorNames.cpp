#include "ColorNames.h"

QString PixelName(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

QString ColorName(Color color)
{
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(color & 0xFF)
        .arg((color >> 8) & 0xFF)
        .arg((color >> 16) & 0xFF);
}
