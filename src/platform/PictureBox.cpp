#include "platform/PictureBox.h"

#include "platform/Screen.h"
#include "platform/Twips.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

PictureBox::PictureBox(Color backColor, QWidget* parent)
    : QWidget(parent)
    , m_backColor(backColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

PictureBox* PictureBox::createElement() const
{
    auto* element = new PictureBox(m_backColor, parentWidget());
    element->hide();
    element->m_left = m_left;
    element->m_top = m_top;
    element->m_width = m_width;
    element->m_height = m_height;
    element->placeWidget();
    return element;
}

void PictureBox::setLeft(float left)
{
    m_left = left;
    placeWidget();
}

void PictureBox::setTop(float top)
{
    m_top = top;
    placeWidget();
}

void PictureBox::setWidth(float width)
{
    m_width = width;
    placeWidget();
}

void PictureBox::setHeight(float height)
{
    m_height = height;
    placeWidget();
}

QSize PictureBox::pixelSize() const
{
    return {std::max(0, TwipsToPixelsX(m_width)), std::max(0, TwipsToPixelsY(m_height))};
}

void PictureBox::placeWidget()
{
    setGeometry(QRect(QPoint(TwipsToPixelsX(m_left), TwipsToPixelsY(m_top)), pixelSize()));
}

void PictureBox::fitImage()
{
    const QSize size = pixelSize();
    if (m_image.size() == size) {
        return;
    }
    // Like a resized window, the drawing keeps its top-left part; new area is background.
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(toQColor(m_backColor));
    if (!m_image.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}

QImage& PictureBox::persistentImage()
{
    fitImage();
    m_dc.flush();
    return m_image;
}

void PictureBox::setDrawWidth(int width)
{
    m_drawWidth = std::max(1, width);
}

void PictureBox::Circle(float x, float y, double radius, Color color)
{
    if (radius < 0.0) {
        return;
    }
    QImage& image = persistentImage();
    if (image.isNull()) {
        return;
    }
    const double twipsPerPixelX = Screen::TwipsPerPixelX();
    const double twipsPerPixelY = Screen::TwipsPerPixelY();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(color), m_drawWidth));
    painter.setBrush(m_fillStyle == 0 ? QBrush(toQColor(m_fillColor)) : QBrush(Qt::NoBrush));
    // Pixel coordinates run along pixel edges: twip 0 is the image's left edge.
    painter.drawEllipse(QPointF(x / twipsPerPixelX, y / twipsPerPixelY), radius / twipsPerPixelX,
                        radius / twipsPerPixelY);
    update();
}

DeviceContext& PictureBox::hdc()
{
    // Lines land in the image at its current size; they show at the next repaint.
    fitImage();
    update();
    return m_dc;
}

void PictureBox::Cls()
{
    QImage& image = persistentImage();
    image.fill(toQColor(m_backColor));
    if (!m_picture.isNull() && !image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, m_picture);
    }
    update();
}

void PictureBox::Refresh()
{
    repaint();
}

QImage PictureBox::Image()
{
    return persistentImage();
}

void PictureBox::setPicture(const QImage& picture)
{
    m_picture = picture;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = persistentImage();
    painter.fillRect(event->rect(), toQColor(m_backColor));
    painter.drawImage(event->rect().topLeft(), image, event->rect());
}
