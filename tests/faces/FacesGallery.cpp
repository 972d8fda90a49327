// Writes a PNG with one spot of each face in each colour mode, drawn as the Print command
// draws them (three times larger with printing outlines, then shrunk to a third), for
// the README: faces_gallery OUTPUT.png
#include "faces/Faces.h"
#include "geometry/PageOptions.h"
#include "platform/Screen.h"
#include "platform/SpotBox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr Color White = 0x00FFFFFF;
constexpr float TwipsPerPixel = 15.0f;
// Each spot at 0.45 of its paper size, in a cell 400 pixels square.
constexpr double SpotScale = 0.45;
constexpr int Cell = 400;
constexpr int Margin = 40;

QImage printedSpot(qint16 targetType, qint16 colorMode)
{
    const PageOptions options{.TargetType = targetType, .ColorMode = colorMode, .Printing = true};

    SpotBox box(White);
    box.setWidth(3 * Cell * TwipsPerPixel);
    box.setHeight(3 * Cell * TwipsPerPixel);
    box.Cls();
    DrawFace(options, box, box.ScaleWidth() / 2, box.ScaleHeight() / 2, SpotScale * 3.0);
    return box.persistentImage().scaled(Cell, Cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage gallery()
{
    const QStringList faces{u"Vegas 3-spot"_s, u"NFAA 4-spot"_s, u"NFAA 5-spot"_s};
    const QStringList modes{u"Color"_s, u"Gray"_s, u"B&W"_s};

    QImage image(Margin + 3 * Cell, Margin + 3 * Cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    for (int column = 0; column < 3; ++column) {
        painter.drawText(QRect(Margin + column * Cell, 0, Cell, Margin), Qt::AlignCenter,
                         modes.at(column));
    }
    for (int row = 0; row < 3; ++row) {
        painter.save();
        painter.translate(0, Margin + (row + 1) * Cell);
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, Cell, Margin), Qt::AlignCenter, faces.at(row));
        painter.restore();
        for (int column = 0; column < 3; ++column) {
            painter.drawImage(
                Margin + column * Cell, Margin + row * Cell,
                printedSpot(static_cast<qint16>(row + 1), static_cast<qint16>(column + 1)));
        }
    }
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: faces_gallery OUTPUT.png\n", stderr);
        return 2;
    }
    Screen::setTwipsPerPixel(TwipsPerPixel);

    QSaveFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly) || !gallery().save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "faces_gallery: cannot write %s: %s\n", qPrintable(arguments.at(1)),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
