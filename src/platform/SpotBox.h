#pragma once

#include "platform/Color.h"
#include "platform/DrawingBox.h"
#include "platform/ImageDeviceContext.h"
#include "platform/Twips.h"

#include <QImage>
#include <QPainter>

// A picture box with no window: its place and size in twips of its container, kept
// exactly as given, and a persistent image at the screen's pixel density that follows
// its size. Circles and the device context's lines land in the image; a PictureBox
// shows it on the screen.
class SpotBox final : public DrawingBox {
public:
    explicit SpotBox(Color backColor);
    // The device context draws into this box's own image.
    Q_DISABLE_COPY_MOVE(SpotBox)
    ~SpotBox() override = default;

    float Left() const override { return m_geometry.Left; }
    float Top() const override { return m_geometry.Top; }
    float Width() const override { return m_geometry.Width; }
    float Height() const override { return m_geometry.Height; }
    void setLeft(float left) override { m_geometry.Left = left; }
    void setTop(float top) override { m_geometry.Top = top; }
    void setWidth(float width) override { m_geometry.Width = width; }
    void setHeight(float height) override { m_geometry.Height = height; }
    const TwipsGeometry& geometry() const { return m_geometry; }

    // The inside drawing area in twips; the box has no border, so it is the whole box.
    float ScaleWidth() const override { return m_geometry.Width; }
    float ScaleHeight() const override { return m_geometry.Height; }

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

    // Clears the persistent image to the background colour (and the box's Picture).
    void Cls() override;

    // The image's pixels to each pixel of the screen's layout: a box shown on a screen of
    // high density draws at the screen's own pixels, where the layout and the drawing
    // stay in the layout's pixels. 1 for a new box, as for the printer's boxes.
    void setPixelRatio(qreal ratio);

    // The persistent image to draw into or show, with every line drawn so far; it
    // follows the box's size.
    QImage& persistentImage();
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);

private:
    void fitImage();
    // The painter that draws circles into the persistent image: it stays open from one
    // circle to the next, as a face draws a score of them, and ends before anything else
    // touches the image.
    QPainter& circlePainter();
    void endCircles();

    TwipsGeometry m_geometry;
    Color m_backColor;
    QImage m_image;
    QImage m_picture;
    int m_drawWidth = 1;
    Color m_fillColor = 0;
    int m_fillStyle = 1;
    qreal m_pixelRatio = 1.0;
    ImageDeviceContext m_dc{m_image, [this] {
                                endCircles();
                            }};
    // Declared after the image, so it ends before the image goes.
    QPainter m_circles;
};
