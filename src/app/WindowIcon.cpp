#include "app/WindowIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon TargetIcon()
{
    // Drawn here at the sizes a desktop asks for, rather than through Qt's SVG icon
    // plugin, so that the icon does not hang on a plugin being installed.
    QSvgRenderer renderer(QStringLiteral(":/io.github.tarvik.Tarvik.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
