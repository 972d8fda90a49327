#pragma once

#include "platform/Box.h"
#include "platform/Color.h"
#include "platform/ImageDeviceContext.h"
#include "platform/Surface.h"

#include <QImage>
#include <QWidget>

// A picture box: a widget that draws from a persistent off-screen image at the screen's
// pixel density. Drawing (circles and the device context's lines) lands in the image
// whether the box is shown or not, and shows at the next Refresh. Place and size are
// kept in twips exactly as given; the widget's pixel geometry follows from them.
class PictureBox final : public QWidget, public Box, public Surface {
    Q_OBJECT

public:
    PictureBox(Color backColor, QWidget* parent);

    // A new element of a control array: the same container, place, size and colours,
    // hidden.
    PictureBox* createElement() const;

    float Left() const override { return m_left; }
    float Top() const override { return m_top; }
    float Width() const override { return m_width; }
    float Height() const override { return m_height; }
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;

    // The inside drawing area in twips; the box has no border, so it is the whole box.
    float ScaleWidth() const override { return m_width; }
    float ScaleHeight() const override { return m_height; }

    // A new box draws 1-pixel outlines and leaves circles unfilled.
    int DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int width) override;
    Color FillColor() const override { return m_fillColor; }
    void setFillColor(Color color) override { m_fillColor = color; }
    int FillStyle() const override { return m_fillStyle; }
    void setFillStyle(int style) override { m_fillStyle = style; }
    void Circle(float x, float y, double radius, Color color) override;
    DeviceContext& hdc() override;

    Color BackColor() const { return m_backColor; }

    bool Visible() const { return !isHidden(); }

    // Clears the persistent image to the background colour (and the box's Picture).
    void Cls() override;
    // Copies the persistent image to the screen now.
    void Refresh();

    // The persistent image as it stands, sized to the box.
    QImage Image();
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    // The persistent image to draw into, with every line drawn so far; it follows the
    // box's size.
    QImage& persistentImage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize pixelSize() const;
    void placeWidget();
    void fitImage();

    float m_left = 0.0f;
    float m_top = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    Color m_backColor;
    QImage m_image;
    QImage m_picture;
    int m_drawWidth = 1;
    Color m_fillColor = 0;
    int m_fillStyle = 1;
    ImageDeviceContext m_dc{m_image};
};
