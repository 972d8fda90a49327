#pragma once

#include "platform/Color.h"
#include "platform/DrawingBox.h"
#include "platform/SpotBox.h"

#include <QImage>
#include <QWidget>

// A picture box on the screen: a widget that shows a SpotBox, the box's persistent image
// at the screen's pixel density (on a high-density screen, its device pixels). Drawing
// lands in the image whether the widget is shown or not, and shows at the next Refresh.
// Place and size are kept in twips exactly as given; the widget's pixel geometry follows
// from them.
class PictureBox final : public QWidget, public DrawingBox {
    Q_OBJECT

public:
    PictureBox(Color backColor, QWidget* parent);

    // A new element of a control array: the same container, place, size and colours,
    // hidden.
    PictureBox* createElement() const;

    float Left() const override { return m_box.Left(); }
    float Top() const override { return m_box.Top(); }
    float Width() const override { return m_box.Width(); }
    float Height() const override { return m_box.Height(); }
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;

    float ScaleWidth() const override { return m_box.ScaleWidth(); }
    float ScaleHeight() const override { return m_box.ScaleHeight(); }

    int DrawWidth() const override { return m_box.DrawWidth(); }
    void setDrawWidth(int width) override { m_box.setDrawWidth(width); }
    Color FillColor() const override { return m_box.FillColor(); }
    void setFillColor(Color color) override { m_box.setFillColor(color); }
    int FillStyle() const override { return m_box.FillStyle(); }
    void setFillStyle(int style) override { m_box.setFillStyle(style); }
    void Circle(float x, float y, double radius, Color color) override;
    DeviceContext& hdc() override;

    Color BackColor() const { return m_box.BackColor(); }

    bool Visible() const { return !isHidden(); }

    // Clears the persistent image to the background colour (and the box's Picture).
    void Cls() override;
    // Copies the persistent image to the screen now.
    void Refresh();

    // The persistent image as it stands, sized to the box.
    QImage Image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeWidget();
    // The box, its drawing at the density of the screen the widget is on now.
    SpotBox& screenBox();

    SpotBox m_box;
};
