#include "RecordingSurface.h"

using namespace Qt::StringLiterals;

namespace {

QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

QString handle(GdiObject object)
{
    return QString::number(static_cast<std::uint32_t>(object));
}

} // namespace

QString colorName(Color color)
{
    return u"0x"_s + QString::number(color, 16).rightJustified(8, u'0');
}

RecordingSurface::RecordingSurface(float scaleWidth, float scaleHeight)
    : m_scaleWidth(scaleWidth)
    , m_scaleHeight(scaleHeight)
{}

void RecordingSurface::setDrawWidth(int width)
{
    m_drawWidth = width;
    m_calls << drawWidthCall(width);
}

void RecordingSurface::setFillColor(Color color)
{
    m_fillColor = color;
    m_calls << fillColorCall(color);
}

void RecordingSurface::setFillStyle(int style)
{
    m_fillStyle = style;
    m_calls << fillStyleCall(style);
}

void RecordingSurface::Circle(float x, float y, double radius, Color color)
{
    m_calls << circleCall(x, y, radius, color);
}

GdiObject RecordingSurface::ExtCreatePen(std::uint32_t style, int width, const LogBrush& brush)
{
    const auto pen = static_cast<GdiObject>(++m_lastHandle);
    m_livePens.insert(pen);
    m_calls << extCreatePenCall(style, width, brush, pen);
    return pen;
}

GdiObject RecordingSurface::SelectObject(GdiObject object)
{
    const GdiObject previous = m_selected;
    m_selected = object;
    m_calls << selectObjectCall(object, previous);
    return previous;
}

bool RecordingSurface::MoveToEx(int x, int y)
{
    m_calls << moveToExCall(x, y);
    return true;
}

bool RecordingSurface::LineTo(int x, int y)
{
    m_calls << lineToCall(x, y);
    return true;
}

bool RecordingSurface::DeleteObject(GdiObject object)
{
    m_calls << deleteObjectCall(object);
    return m_livePens.erase(object) == 1;
}

QString RecordingSurface::drawWidthCall(int width)
{
    return u"DrawWidth = %1"_s.arg(width);
}

QString RecordingSurface::fillColorCall(Color color)
{
    return u"FillColor = %1"_s.arg(colorName(color));
}

QString RecordingSurface::fillStyleCall(int style)
{
    return u"FillStyle = %1"_s.arg(style);
}

QString RecordingSurface::circleCall(float x, float y, double radius, Color color)
{
    return u"Circle (%1, %2), %3, %4"_s.arg(exact(x), exact(y), exact(radius), colorName(color));
}

QString RecordingSurface::extCreatePenCall(std::uint32_t style, int width, const LogBrush& brush,
                                           GdiObject result)
{
    return u"ExtCreatePen(0x%1, %2, {%3, %4, %5}) -> %6"_s.arg(
        QString::number(style, 16), QString::number(width), QString::number(brush.lbStyle),
        colorName(brush.lbColor), QString::number(brush.lbHatch), handle(result));
}

QString RecordingSurface::selectObjectCall(GdiObject object, GdiObject result)
{
    return u"SelectObject(%1) -> %2"_s.arg(handle(object), handle(result));
}

QString RecordingSurface::moveToExCall(int x, int y)
{
    return u"MoveToEx(%1, %2)"_s.arg(x).arg(y);
}

QString RecordingSurface::lineToCall(int x, int y)
{
    return u"LineTo(%1, %2)"_s.arg(x).arg(y);
}

QString RecordingSurface::deleteObjectCall(GdiObject object)
{
    return u"DeleteObject(%1)"_s.arg(handle(object));
}
