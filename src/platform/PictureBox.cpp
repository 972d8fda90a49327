#include "platform/PictureBox.h"


#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(Color backColor, QWidget* parent)
    : QWidget(parent)
    , m_box(backColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

PictureBox* PictureBox::createElement() const
{
    auto* element = new PictureBox(m_box.BackColor(), parentWidget());
    element->hide();
    const TwipsGeometry& geometry = m_box.geometry();
    element->m_box.setLeft(geometry.Left);
    element->m_box.setTop(geometry.Top);
    element->m_box.setWidth(geometry.Width);
    element->m_box.setHeight(geometry.Height);
    element->placeWidget();
    return element;
}

void PictureBox::setLeft(float left)
{
    m_box.setLeft(left);
    placeWidget();
}

void PictureBox::setTop(float top)
{
    m_box.setTop(top);
    placeWidget();
}

void PictureBox::setWidth(float width)
{
    m_box.setWidth(width);
    placeWidget();
}

void PictureBox::setHeight(float height)
{
    m_box.setHeight(height);
    placeWidget();
}

void PictureBox::placeWidget()
{
    setGeometry(m_box.geometry().pixelRect());
}

SpotBox& PictureBox::screenBox()
{
    m_box.setPixelRatio(devicePixelRatioF());
    return m_box;
}

void PictureBox::Circle(float x, float y, double radius, Color color)
{
    screenBox().Circle(x, y, radius, color);
    update();
}

DeviceContext& PictureBox::hdc()
{
    // Lines land in the image; they show at the next repaint.
    update();
    return screenBox().hdc();
}

void PictureBox::Cls()
{
    screenBox().Cls();
    update();
}

void PictureBox::Refresh()
{
    repaint();
}

QImage PictureBox::Image()
{
    return screenBox().persistentImage();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = screenBox().persistentImage();
    const QRect area = event->rect();
    painter.fillRect(area, toQColor(m_box.BackColor()));
    // The image's own pixels of the area, one to one with the screen's.
    const qreal ratio = image.devicePixelRatio();
    painter.drawImage(area, image,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}
