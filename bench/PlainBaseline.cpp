#include "PlainBaseline.h"

#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

QImage PlainSpot(QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // The six zones of a Vegas spot, outside in, the outermost reaching the box's corners.
    const std::array<QColor, 6> zones{QColor(0, 0, 255),   QColor(255, 0, 0),
                                      QColor(255, 0, 0),   QColor(255, 255, 0),
                                      QColor(255, 255, 0), QColor(255, 255, 0)};
    const QPointF centre(pixels.width() / 2.0, pixels.height() / 2.0);
    const double outer = std::hypot(pixels.width(), pixels.height()) / 2.0;
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        const double radius = outer * static_cast<double>(zones.size() - zone) / zones.size();
        painter.setBrush(zones[zone]);
        painter.drawEllipse(centre, radius, radius);
    }
    const double mark = outer / 40.0;
    painter.drawLine(centre - QPointF(mark, mark), centre + QPointF(mark, mark));
    painter.drawLine(centre - QPointF(mark, -mark), centre + QPointF(mark, -mark));
    return image;
}

void PlainPrint(const QString& pdfFile, const QList<QSize>& pixels, const QList<QRectF>& places)
{
    QPdfWriter writer(pdfFile);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
    QPainter painter(&writer);
    const double devicePerTwip = writer.resolution() / 1440.0;
    painter.scale(devicePerTwip, devicePerTwip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        painter.drawImage(places[i], PlainSpot(pixels[i]));
    }
}
