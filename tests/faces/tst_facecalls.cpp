#include "FaceFigures.h"
#include "RecordingSurface.h"
#include "faces/Faces.h"
#include "geometry/PageOptions.h"
#include "platform/Screen.h"

#include <QTest>

using namespace Qt::StringLiterals;
using R = RecordingSurface;

namespace {

constexpr auto FirstPen = static_cast<GdiObject>(1);
constexpr std::uint32_t GeometricSolidFlatRound = 0x10200;

PageOptions page(int targetType, qint16 colorMode, bool printing = false)
{
    return {.TargetType = static_cast<qint16>(targetType),
            .ColorMode = colorMode,
            .Printing = printing};
}

// The calls one ring must make: its disc with the outline, then the circle 13 twips per
// pixel of line width further in, in the zone colour.
QStringList ringCalls(const ExpectedRing& ring, float x, float y, double Scale, bool printing)
{
    const int width = ring.Thick ? (printing ? 9 : 3) : (printing ? 6 : 1);
    const auto radius = static_cast<float>(ring.RadiusConstant * Scale);
    return {R::drawWidthCall(width),
            R::fillColorCall(ring.Zone),
            R::fillStyleCall(0),
            R::circleCall(x, y, radius, ring.Line),
            R::fillStyleCall(0),
            R::circleCall(x, y, static_cast<double>(radius) - 13.0 * width, ring.Zone)};
}

// The X: one pen, four strokes out from the centre (up left, up right, down left, down
// right), the pen taken out and deleted.
QStringList markCalls(int cx, int cy, int penWidth, int offsetX, int offsetY, Color color)
{
    return {R::extCreatePenCall(GeometricSolidFlatRound, penWidth, LogBrush{0, color, 0}, FirstPen),
            R::selectObjectCall(FirstPen, GdiObject::None),
            R::moveToExCall(cx, cy),
            R::lineToCall(cx - offsetX, cy - offsetY),
            R::moveToExCall(cx, cy),
            R::lineToCall(cx + offsetX, cy - offsetY),
            R::moveToExCall(cx, cy),
            R::lineToCall(cx - offsetX, cy + offsetY),
            R::moveToExCall(cx, cy),
            R::lineToCall(cx + offsetX, cy + offsetY),
            R::selectObjectCall(GdiObject::None, FirstPen),
            R::deleteObjectCall(FirstPen)};
}

QStringList faceCalls(const ExpectedFace& face, float x, float y, double Scale, bool printing)
{
    QStringList calls;
    for (const ExpectedRing& ring : face.Rings) {
        calls << ringCalls(ring, x, y, Scale, printing);
    }
    return calls;
}

QStringList record(const PageOptions& options, double scale)
{
    R box(36000.0f, 36000.0f);
    DrawFace(options, box, 18000.0f, 18000.0f, scale);
    return box.calls();
}

} // namespace

class FaceCallsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Screen::setTwipsPerPixel(15.0f); }
    void cleanup() { Screen::setTwipsPerPixel(15.0f); }

    void ringsAndMarkInEveryColorMode_data();
    void ringsAndMarkInEveryColorMode();
    void radiiAreSinglePrecision();
    void markFigures_data();
    void markFigures();
    void markIsCentredOnTheBoxNotOnTheSpot();
    void printingWidensOutlinesOnly_data();
    void printingWidensOutlinesOnly();
    void onlyPrintingAndColorModeMatter();
    void drawFaceChoosesByTargetType_data();
    void drawFaceChoosesByTargetType();
};

void FaceCallsTest::ringsAndMarkInEveryColorMode_data()
{
    QTest::addColumn<int>("targetType");
    QTest::addColumn<qint16>("colorMode");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("offset");

    // The mark at scale 3 and 15 twips per pixel.
    const struct {
        int targetType;
        int penWidth;
        int offset;
    } faces[] = {{1, 18, 35}, {2, 24, 41}, {3, 51, 92}};
    for (const auto& face : faces) {
        for (const qint16 mode : {1, 2, 3, 0, 4, -1}) {
            QTest::addRow("%s, %s", qPrintable(faceName(face.targetType)),
                          qPrintable(colorModeName(mode)))
                << face.targetType << mode << face.penWidth << face.offset;
        }
    }
}

// Every ring outermost first with its radius, zone colour, outline colour and weight,
// then the X over them, and nothing else: the box is not cleared.
void FaceCallsTest::ringsAndMarkInEveryColorMode()
{
    QFETCH(int, targetType);
    QFETCH(qint16, colorMode);
    QFETCH(int, penWidth);
    QFETCH(int, offset);
    const ExpectedFace face = expectedFace(targetType, colorMode);

    R box(36000.0f, 36000.0f);
    DrawFace(page(targetType, colorMode), box, 18000.0f, 18000.0f, 3.0);

    const QStringList expected = faceCalls(face, 18000.0f, 18000.0f, 3.0, false) +
                                 markCalls(1200, 1200, penWidth, offset, offset, face.Mark);
    QCOMPARE(box.calls(), expected);
    QVERIFY(box.livePens().empty());
    QCOMPARE(box.selected(), GdiObject::None);
}

void FaceCallsTest::radiiAreSinglePrecision()
{
    const QStringList calls = record(page(1, 1), 3.0);
    QCOMPARE(calls.at(3), R::circleCall(18000.0f, 18000.0f, 17043.6953125, 0x00000000));
    QCOMPARE(calls.at(5), R::circleCall(18000.0f, 18000.0f, 17004.6953125, 0x00FF0000));
}

void FaceCallsTest::markFigures_data()
{
    QTest::addColumn<int>("targetType");
    QTest::addColumn<double>("scale");
    QTest::addColumn<float>("twipsPerPixel");
    QTest::addColumn<float>("boxWidth");
    QTest::addColumn<float>("boxHeight");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("offset");

    // clang-format off
    QTest::newRow("Vegas, printing scale") << 1 << 3.0 << 15.0f << 36000.0f << 36000.0f << 1200 << 1200 << 18 << 35;
    QTest::newRow("NFAA 4, printing scale") << 2 << 3.0 << 15.0f << 36000.0f << 36000.0f << 1200 << 1200 << 24 << 41;
    QTest::newRow("NFAA 5, printing scale") << 3 << 3.0 << 15.0f << 36000.0f << 36000.0f << 1200 << 1200 << 51 << 92;
    QTest::newRow("Vegas, half size") << 1 << 0.5 << 15.0f << 6000.0f << 6000.0f << 200 << 200 << 3 << 6;
    QTest::newRow("NFAA 4, half size") << 2 << 0.5 << 15.0f << 6000.0f << 6000.0f << 200 << 200 << 4 << 7;
    QTest::newRow("NFAA 5, half size") << 3 << 0.5 << 15.0f << 6000.0f << 6000.0f << 200 << 200 << 8 << 15;
    // 98.5 and 99.5 pixels: halfway goes to the even neighbour.
    QTest::newRow("box 2955 x 2985") << 1 << 1.0 << 15.0f << 2955.0f << 2985.0f << 98 << 100 << 6 << 12;
    // 12.4 twips per pixel counts as 12.
    QTest::newRow("12.4 twips per pixel") << 1 << 1.0 << 12.4f << 6000.0f << 6000.0f << 250 << 250 << 7 << 15;
    // clang-format on
}

void FaceCallsTest::markFigures()
{
    QFETCH(int, targetType);
    QFETCH(double, scale);
    QFETCH(float, twipsPerPixel);
    QFETCH(float, boxWidth);
    QFETCH(float, boxHeight);
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(int, penWidth);
    QFETCH(int, offset);
    Screen::setTwipsPerPixel(twipsPerPixel);

    R box(boxWidth, boxHeight);
    DrawFace(page(targetType, 3), box, boxWidth / 2, boxHeight / 2, scale);

    const QStringList& calls = box.calls();
    QCOMPARE(calls.mid(calls.size() - 12), markCalls(cx, cy, penWidth, offset, offset, 0x00000000));
}

// The spot's centre places the rings; the X goes to the middle of the box.
void FaceCallsTest::markIsCentredOnTheBoxNotOnTheSpot()
{
    R box(2955.0f, 2985.0f);
    DrawNFAA4Spot(page(2, 1), box, 700.25f, 2100.5f, 1.0);

    const ExpectedFace face = expectedFace(2, 1);
    QCOMPARE(box.calls(), faceCalls(face, 700.25f, 2100.5f, 1.0, false) +
                              markCalls(98, 100, 8, 14, 14, face.Mark));
}

void FaceCallsTest::printingWidensOutlinesOnly_data()
{
    QTest::addColumn<int>("targetType");
    QTest::addColumn<qint16>("colorMode");
    for (const int targetType : {1, 2, 3}) {
        for (const qint16 mode : {1, 3}) {
            QTest::addRow("%s, %s", qPrintable(faceName(targetType)),
                          qPrintable(colorModeName(mode)))
                << targetType << mode;
        }
    }
}

// Printing changes the outline widths and with them the second circles; radii, colours
// and the mark stay as they are.
void FaceCallsTest::printingWidensOutlinesOnly()
{
    QFETCH(int, targetType);
    QFETCH(qint16, colorMode);
    const ExpectedFace face = expectedFace(targetType, colorMode);
    const QStringList preview = record(page(targetType, colorMode), 3.0);
    const QStringList printing = record(page(targetType, colorMode, true), 3.0);

    QCOMPARE(printing.mid(0, printing.size() - 12), faceCalls(face, 18000.0f, 18000.0f, 3.0, true));
    QCOMPARE(preview.mid(0, preview.size() - 12), faceCalls(face, 18000.0f, 18000.0f, 3.0, false));
    QCOMPARE(printing.mid(printing.size() - 12), preview.mid(preview.size() - 12));
}

// The rest of the page's options does not reach a face: it is drawn at the scale it is
// given, whatever the page's scale, spots or selected face.
void FaceCallsTest::onlyPrintingAndColorModeMatter()
{
    const auto drawn = [](const PageOptions& options) {
        R box(36000.0f, 36000.0f);
        DrawNFAA4Spot(options, box, 18000.0f, 18000.0f, 1.0);
        return box.calls();
    };
    for (const bool printing : {false, true}) {
        PageOptions options = page(2, 2, printing);
        const QStringList plain = drawn(options);

        options.PageScale = 0.37;
        options.Spots = 5;
        options.TargetType = 3;
        QCOMPARE(drawn(options), plain);
    }
}

void FaceCallsTest::drawFaceChoosesByTargetType_data()
{
    QTest::addColumn<qint16>("targetType");
    QTest::addColumn<int>("face");

    QTest::newRow("1 Vegas 3-spot") << qint16(1) << 1;
    QTest::newRow("2 NFAA 4-spot") << qint16(2) << 2;
    QTest::newRow("3 NFAA 5-spot") << qint16(3) << 3;
    QTest::newRow("0 nothing") << qint16(0) << 0;
    QTest::newRow("4 nothing") << qint16(4) << 0;
    QTest::newRow("-1 nothing") << qint16(-1) << 0;
}

void FaceCallsTest::drawFaceChoosesByTargetType()
{
    QFETCH(qint16, targetType);
    QFETCH(int, face);
    R box(36000.0f, 36000.0f);
    DrawFace(page(targetType, 1), box, 18000.0f, 18000.0f, 3.0);

    QCOMPARE(box.calls(), face == 0 ? QStringList() : record(page(face, 1), 3.0));
}

QTEST_MAIN(FaceCallsTest)
#include "tst_facecalls.moc"
