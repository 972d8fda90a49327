#include "platform/SpotBox.h"

#include "platform/Screen.h"

#include <QPainter>

#include <algorithm>

SpotBox::SpotBox(Color backColor)
    : m_backColor(backColor)
{}

void SpotBox::setPixelRatio(qreal ratio)
{
    m_pixelRatio = ratio > 0.0 ? ratio : 1.0;
}

void SpotBox::fitImage()
{
    const QSize size = (QSizeF(m_geometry.pixelSize()) * m_pixelRatio).toSize();
    if (m_image.size() == size && m_image.devicePixelRatio() == m_pixelRatio) {
        return;
    }
    endCircles();
    // Like a resized window, the drawing keeps its top-left part; new area is background.
    // Painters on the image draw in the layout's pixels whatever its density.
    QImage resized(size, QImage::Format_RGB32);
    resized.setDevicePixelRatio(m_pixelRatio);
    resized.fill(toQColor(m_backColor));
    if (!m_image.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}

QImage& SpotBox::persistentImage()
{
    endCircles();
    fitImage();
    m_dc.flush();
    return m_image;
}

QPainter& SpotBox::circlePainter()
{
    if (!m_circles.isActive()) {
        m_circles.begin(&persistentImage());
        m_circles.setRenderHint(QPainter::Antialiasing);
    }
    return m_circles;
}

void SpotBox::endCircles()
{
    if (m_circles.isActive()) {
        m_circles.end();
    }
}

void SpotBox::setDrawWidth(int width)
{
    m_drawWidth = std::max(1, width);
}

void SpotBox::Circle(float x, float y, double radius, Color color)
{
    if (radius < 0.0) {
        return;
    }
    fitImage();
    if (m_image.isNull()) {
        return;
    }
    // Lines drawn before the circle go under it.
    m_dc.flush();
    const double twipsPerPixelX = Screen::TwipsPerPixelX();
    const double twipsPerPixelY = Screen::TwipsPerPixelY();
    QPainter& painter = circlePainter();
    painter.setPen(QPen(toQColor(color), m_drawWidth));
    painter.setBrush(m_fillStyle == 0 ? QBrush(toQColor(m_fillColor)) : QBrush(Qt::NoBrush));
    // Pixel coordinates run along pixel edges: twip 0 is the image's left edge.
    painter.drawEllipse(QPointF(x / twipsPerPixelX, y / twipsPerPixelY), radius / twipsPerPixelX,
                        radius / twipsPerPixelY);
}

DeviceContext& SpotBox::hdc()
{
    // Lines land in the image at its current size.
    endCircles();
    fitImage();
    return m_dc;
}

void SpotBox::Cls()
{
    QImage& image = persistentImage();
    image.fill(toQColor(m_backColor));
    if (!m_picture.isNull() && !image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, m_picture);
    }
}

void SpotBox::setPicture(const QImage& picture)
{
    m_picture = picture;
}
