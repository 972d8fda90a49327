#include "ColorNames.h"
#include "FaceFigures.h"
#include "faces/Faces.h"
#include "geometry/PageOptions.h"
#include "platform/Screen.h"
#include "platform/SpotBox.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A colour none of the faces uses, to see what the faces leave alone.
constexpr Color Background = 0x0000C000;

// The pixel that holds the point at distance (in pixels) from (cx, cy) along an axis.
QPoint pixelOnAxis(double cx, double cy, double distance, int axis)
{
    const double dx[] = {1, -1, 0, 0};
    const double dy[] = {0, 0, 1, -1};
    return {static_cast<int>(std::floor(cx + dx[axis] * distance)),
            static_cast<int>(std::floor(cy + dy[axis] * distance))};
}

} // namespace

class FacePixelsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Screen::setTwipsPerPixel(15.0f); }

    void zonesOutlinesAndMark_data();
    void zonesOutlinesAndMark();
};

void FacePixelsTest::zonesOutlinesAndMark_data()
{
    QTest::addColumn<int>("targetType");
    QTest::addColumn<qint16>("colorMode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("printing");

    const struct {
        const char* name;
        double scale;
        bool printing;
    } drawings[] = {{"preview at paper size", 1.0, false},
                    {"small preview", 0.4, false},
                    {"printing box", 3.0, true}};
    for (const auto& drawing : drawings) {
        for (const int targetType : {1, 2, 3}) {
            for (const qint16 mode : {1, 2, 3, 0}) {
                QTest::addRow("%s, %s, %s", qPrintable(faceName(targetType)),
                              qPrintable(colorModeName(mode)), drawing.name)
                    << targetType << mode << drawing.scale << drawing.printing;
            }
        }
    }
}

// On the four axes: the middle of every band is exactly its zone colour, where an outline
// shows it is exactly the outline colour (wide enough to tell only in the printing box),
// the X's colour is at the centre and outside the face the box keeps its colour.
void FacePixelsTest::zonesOutlinesAndMark()
{
    QFETCH(int, targetType);
    QFETCH(qint16, colorMode);
    QFETCH(double, scale);
    QFETCH(bool, printing);
    const ExpectedFace face = expectedFace(targetType, colorMode);

    SpotBox box(Background);
    const float side = std::ceil(12000.0f * static_cast<float>(scale) / 15.0f) * 15.0f + 15.0f;
    box.setWidth(side);
    box.setHeight(side);
    box.Cls();
    const PageOptions options{.TargetType = static_cast<qint16>(targetType),
                              .ColorMode = colorMode,
                              .Printing = printing};
    DrawFace(options, box, box.ScaleWidth() / 2, box.ScaleHeight() / 2, scale);
    const QImage image = box.persistentImage();

    const double centre = side / 2 / 15.0;
    for (qsizetype i = 0; i < face.Rings.size(); ++i) {
        const ExpectedRing& ring = face.Rings.at(i);
        const double outer = ring.RadiusConstant * scale / 15.0;
        const double inner =
            i + 1 < face.Rings.size() ? face.Rings.at(i + 1).RadiusConstant * scale / 15.0 : 0.0;
        const double width = ring.Thick ? (printing ? 9 : 3) : (printing ? 6 : 1);
        // What stays of the outline: from the second circle's outline outwards.
        const double outlineMiddle = outer + width / 2 - 13.0 * width / 15.0 / 2;
        for (int axis = 0; axis < 4; ++axis) {
            const QPoint zone = pixelOnAxis(centre, centre, (outer + inner) / 2, axis);
            QVERIFY2(
                PixelName(image, zone.x(), zone.y()) == ColorName(ring.Zone),
                qPrintable(u"ring %1 zone at (%2, %3): %4, expected %5"_s.arg(i)
                               .arg(zone.x())
                               .arg(zone.y())
                               .arg(PixelName(image, zone.x(), zone.y()), ColorName(ring.Zone))));
            if (printing) {
                const QPoint line = pixelOnAxis(centre, centre, outlineMiddle, axis);
                QVERIFY2(PixelName(image, line.x(), line.y()) == ColorName(ring.Line),
                         qPrintable(
                             u"ring %1 outline at (%2, %3): %4, expected %5"_s.arg(i)
                                 .arg(line.x())
                                 .arg(line.y())
                                 .arg(PixelName(image, line.x(), line.y()), ColorName(ring.Line))));
            }
        }
    }

    const int cx = static_cast<int>(std::nearbyint(centre));
    QCOMPARE(PixelName(image, cx, cx), ColorName(face.Mark));
    QCOMPARE(PixelName(image, 1, 1), ColorName(Background));
    QCOMPARE(PixelName(image, image.width() - 2, image.height() - 2), ColorName(Background));
}

QTEST_MAIN(FacePixelsTest)
#include "tst_facepixels.moc"
