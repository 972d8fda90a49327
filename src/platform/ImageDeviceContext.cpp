#include "platform/ImageDeviceContext.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <optional>

namespace {

constexpr std::uint32_t LineStyleMask = 0xF;
constexpr std::uint32_t EndCapMask = 0xF00;
constexpr std::uint32_t JoinMask = 0xF000;
constexpr std::uint32_t TypeMask = 0xF0000;

std::optional<Qt::PenCapStyle> capStyle(std::uint32_t style)
{
    switch (style & EndCapMask) {
    case PenStyle::EndCapRound:
        return Qt::RoundCap;
    case PenStyle::EndCapSquare:
        return Qt::SquareCap;
    case PenStyle::EndCapFlat:
        return Qt::FlatCap;
    default:
        return std::nullopt;
    }
}

// Pixel (x, y) covers the square from x to x + 1; lines run through pixel centres.
QPointF pixelCentre(int x, int y)
{
    return {x + 0.5, y + 0.5};
}

} // namespace

ImageDeviceContext::ImageDeviceContext(QImage& image, std::function<void()> beforePainting)
    : m_image(image)
    , m_beforePainting(std::move(beforePainting))
{}

GdiObject ImageDeviceContext::ExtCreatePen(std::uint32_t style, int width, const LogBrush& brush)
{
    const std::optional<Qt::PenCapStyle> cap = capStyle(style);
    // Joins never show, as every line has its own caps; any join style is accepted.
    const std::uint32_t known = LineStyleMask | EndCapMask | JoinMask | TypeMask;
    if ((style & TypeMask) != PenStyle::Geometric || (style & LineStyleMask) != PenStyle::Solid ||
        (style & ~known) != 0 || !cap || brush.lbStyle != BrushStyleSolid || width < 0) {
        return GdiObject::None;
    }
    const auto handle = static_cast<GdiObject>(++m_lastHandle);
    m_pens.emplace(handle, QPen(toQColor(brush.lbColor), width, Qt::SolidLine, *cap));
    return handle;
}

GdiObject ImageDeviceContext::SelectObject(GdiObject object)
{
    if (object != GdiObject::None && !m_pens.contains(object)) {
        return GdiObject::None;
    }
    if (object != m_selected) {
        flush();
    }
    const GdiObject previous = m_selected;
    m_selected = object;
    return previous;
}

bool ImageDeviceContext::MoveToEx(int x, int y)
{
    m_position = pixelCentre(x, y);
    return true;
}

bool ImageDeviceContext::LineTo(int x, int y)
{
    const QPointF end = pixelCentre(x, y);
    if (m_selected != GdiObject::None) {
        const QPen& pen = m_pens.at(m_selected);
        QPainterPathStroker stroker(pen);
        QPainterPath line(m_position);
        line.lineTo(end);
        m_pendingShape = m_pendingShape.united(stroker.createStroke(line));
        m_pendingColor = pen.color();
    }
    m_position = end;
    return true;
}

bool ImageDeviceContext::DeleteObject(GdiObject object)
{
    if (object == m_selected) {
        return false;
    }
    return m_pens.erase(object) == 1;
}

void ImageDeviceContext::flush()
{
    if (m_pendingShape.isEmpty()) {
        return;
    }
    if (m_beforePainting) {
        m_beforePainting();
    }
    if (!m_image.isNull()) {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(m_pendingShape, m_pendingColor);
    }
    m_pendingShape = QPainterPath();
}
