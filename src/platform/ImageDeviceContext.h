#pragma once

#include "platform/DeviceContext.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <functional>
#include <map>

// The device context of a picture box's persistent image. Lines are antialiased. The
// lines drawn with one pen are gathered into one shape and painted as a whole, so that
// where two of them meet (the strokes of an X at its centre) no blended seam shows:
// the shape is painted when the pen is taken out or replaced, and whenever the owner
// calls flush() before it draws into or reads the image itself.
class ImageDeviceContext final : public DeviceContext {
public:
    // An image takes one painter at a time: `beforePainting` lets the owner end its own
    // painter on the image before the lines are painted.
    explicit ImageDeviceContext(QImage& image, std::function<void()> beforePainting = {});
    Q_DISABLE_COPY_MOVE(ImageDeviceContext)
    ~ImageDeviceContext() override = default;

    GdiObject ExtCreatePen(std::uint32_t style, int width, const LogBrush& brush) override;
    GdiObject SelectObject(GdiObject object) override;
    bool MoveToEx(int x, int y) override;
    bool LineTo(int x, int y) override;
    bool DeleteObject(GdiObject object) override;

    // Paints the lines not yet in the image.
    void flush();

private:
    QImage& m_image;
    std::function<void()> m_beforePainting;
    std::map<GdiObject, QPen> m_pens;
    std::uint32_t m_lastHandle = 0;
    GdiObject m_selected = GdiObject::None;
    QPointF m_position;
    QPainterPath m_pendingShape;
    QColor m_pendingColor;
};
