#include "app/WindowIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon TargetIcon()
{
    constexpr int Size = 32;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(Size / 2.0, Size / 2.0);
    struct Ring {
        qreal radius;
        QColor color;
    };
    const Ring rings[] = {{15.5, QColor(0, 0, 255)},
                          {12.0, QColor(255, 0, 0)},
                          {8.5, QColor(255, 0, 0)},
                          {5.0, QColor(255, 215, 0)}};
    for (const Ring& ring : rings) {
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(ring.color);
        painter.drawEllipse(centre, ring.radius, ring.radius);
    }
    painter.setPen(QPen(Qt::black, 1.5));
    const qreal arm = 2.5;
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
    return QIcon(pixmap);
}
