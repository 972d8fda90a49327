#pragma once

#include "platform/DeviceContext.h"
#include "platform/Surface.h"

#include <QStringList>

#include <set>

// A drawing surface that draws nothing and writes down every call made on it and on its
// device context, in order, one line per call, with numbers exact to the last bit. The
// static functions spell a call the way the log does, for the expected side of a check.
class RecordingSurface final : public Surface, public DeviceContext {
public:
    RecordingSurface(float scaleWidth, float scaleHeight);

    float ScaleWidth() const override { return m_scaleWidth; }
    float ScaleHeight() const override { return m_scaleHeight; }
    int DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int width) override;
    Color FillColor() const override { return m_fillColor; }
    void setFillColor(Color color) override;
    int FillStyle() const override { return m_fillStyle; }
    void setFillStyle(int style) override;
    void Circle(float x, float y, double radius, Color color) override;
    DeviceContext& hdc() override { return *this; }

    GdiObject ExtCreatePen(std::uint32_t style, int width, const LogBrush& brush) override;
    GdiObject SelectObject(GdiObject object) override;
    bool MoveToEx(int x, int y) override;
    bool LineTo(int x, int y) override;
    bool DeleteObject(GdiObject object) override;

    const QStringList& calls() const { return m_calls; }
    GdiObject selected() const { return m_selected; }
    // Pens made and not yet deleted.
    const std::set<GdiObject>& livePens() const { return m_livePens; }

    static QString drawWidthCall(int width);
    static QString fillColorCall(Color color);
    static QString fillStyleCall(int style);
    static QString circleCall(float x, float y, double radius, Color color);
    static QString extCreatePenCall(std::uint32_t style, int width, const LogBrush& brush,
                                    GdiObject result);
    static QString selectObjectCall(GdiObject object, GdiObject result);
    static QString moveToExCall(int x, int y);
    static QString lineToCall(int x, int y);
    static QString deleteObjectCall(GdiObject object);

private:
    float m_scaleWidth;
    float m_scaleHeight;
    int m_drawWidth = 1;
    Color m_fillColor = 0;
    int m_fillStyle = 1;
    QStringList m_calls;
    std::uint32_t m_lastHandle = 0;
    GdiObject m_selected = GdiObject::None;
    std::set<GdiObject> m_livePens;
};

// A colour as the logs and test messages show it.
QString colorName(Color color);
