#include "ColorNames.h"
#include "platform/DeviceContext.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/SpotBox.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr Color White = 0x00FFFFFF;
constexpr Color Red = 0x000000FF;
constexpr Color Blue = 0x00FF0000;
constexpr Color Green = 0x0000C000;
constexpr std::uint32_t MarkPen =
    PenStyle::Geometric | PenStyle::Solid | PenStyle::EndCapFlat | PenStyle::JoinRound;

// A white box of 400 x 400 pixels.
struct WhiteBox {
    WhiteBox()
    {
        box.setWidth(6000.0f);
        box.setHeight(6000.0f);
        box.Cls();
    }
    PictureBox box{White, nullptr};
};

} // namespace

class BoxDrawingTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Screen::setTwipsPerPixel(15.0f); }

    void circleOutlineAndFill_data();
    void circleOutlineAndFill();
    void linesHaveTheirPensEnds_data();
    void linesHaveTheirPensEnds();
    void strokesMeetingAtAPointLeaveNoSeam();
    void linesAndCirclesCoverEachOtherInOrder();
    void lineBetweenCirclesKeepsItsPlace();
    void penLifecycle();
    void pensThisLayerDoesNotDrawAreRefused_data();
    void pensThisLayerDoesNotDrawAreRefused();
    void linesWithoutAPenDrawNothing();
    void densityKeepsTheDrawingInPlace();
};

void BoxDrawingTest::circleOutlineAndFill_data()
{
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<int>("fillStyle");

    QTest::newRow("3 pixels, filled") << 3 << 0;
    QTest::newRow("9 pixels, filled") << 9 << 0;
    QTest::newRow("6 pixels, not filled") << 6 << 1;
}

// Centre (3000, 3000) twips and radius 1500 twips are pixel 200 and 100 pixels: the
// outline is centred on the radius, the inside filled only with FillStyle 0.
void BoxDrawingTest::circleOutlineAndFill()
{
    QFETCH(int, drawWidth);
    QFETCH(int, fillStyle);
    WhiteBox white;
    PictureBox& box = white.box;
    box.setDrawWidth(drawWidth);
    box.setFillColor(Blue);
    box.setFillStyle(fillStyle);
    box.Circle(3000.0f, 3000.0f, 1500.0, Red);
    const QImage image = box.Image();

    // Pixels at least a quarter pixel inside the outline's edges, on three axes.
    const double half = drawWidth / 2.0;
    for (int d = static_cast<int>(std::ceil(0.25 - half)); d + 1 <= half - 0.25; ++d) {
        QCOMPARE(PixelName(image, 300 + d, 200), ColorName(Red));
        QCOMPARE(PixelName(image, 99 - d, 200), ColorName(Red));
        QCOMPARE(PixelName(image, 200, 300 + d), ColorName(Red));
    }
    const Color inside = fillStyle == 0 ? Blue : White;
    QCOMPARE(PixelName(image, 300 - drawWidth, 200), ColorName(inside));
    QCOMPARE(PixelName(image, 200, 200), ColorName(inside));
    QCOMPARE(PixelName(image, 300 + drawWidth, 200), ColorName(White));
    QCOMPARE(box.DrawWidth(), drawWidth);
}

void BoxDrawingTest::linesHaveTheirPensEnds_data()
{
    QTest::addColumn<std::uint32_t>("cap");
    QTest::addColumn<bool>("beyondEnds");

    QTest::newRow("flat") << PenStyle::EndCapFlat << false;
    QTest::newRow("round") << PenStyle::EndCapRound << true;
    QTest::newRow("square") << PenStyle::EndCapSquare << true;
}

// A 10-pixel line from pixel (100, 50) to pixel (200, 50), through the pixel centres.
void BoxDrawingTest::linesHaveTheirPensEnds()
{
    QFETCH(std::uint32_t, cap);
    QFETCH(bool, beyondEnds);
    WhiteBox white;
    DeviceContext& dc = white.box.hdc();
    const GdiObject pen =
        dc.ExtCreatePen(PenStyle::Geometric | PenStyle::Solid | cap, 10, LogBrush{0, Red, 0});
    QVERIFY(pen != GdiObject::None);
    dc.SelectObject(pen);
    QVERIFY(dc.MoveToEx(100, 50));
    QVERIFY(dc.LineTo(200, 50));
    const QImage image = white.box.Image();

    for (const int y : {46, 50, 54}) {
        QCOMPARE(PixelName(image, 101, y), ColorName(Red));
        QCOMPARE(PixelName(image, 150, y), ColorName(Red));
        QCOMPARE(PixelName(image, 199, y), ColorName(Red));
    }
    QCOMPARE(PixelName(image, 150, 44), ColorName(White));
    QCOMPARE(PixelName(image, 150, 56), ColorName(White));
    const QString beyond = ColorName(beyondEnds ? Red : White);
    QCOMPARE(PixelName(image, 98, 50), beyond);
    QCOMPARE(PixelName(image, 202, 50), beyond);
}

// The X of a centre mark: where its four strokes meet, the pixels are the pen's colour,
// not a blend of overlapping smooth edges.
void BoxDrawingTest::strokesMeetingAtAPointLeaveNoSeam()
{
    WhiteBox white;
    DeviceContext& dc = white.box.hdc();
    const GdiObject pen = dc.ExtCreatePen(MarkPen, 18, LogBrush{0, Blue, 0});
    const GdiObject previous = dc.SelectObject(pen);
    for (const QPoint end :
         {QPoint(165, 165), QPoint(235, 165), QPoint(165, 235), QPoint(235, 235)}) {
        dc.MoveToEx(200, 200);
        dc.LineTo(end.x(), end.y());
    }
    dc.SelectObject(previous);
    QVERIFY(dc.DeleteObject(pen));
    const QImage image = white.box.Image();

    for (int y = 196; y <= 204; ++y) {
        for (int x = 196; x <= 204; ++x) {
            QCOMPARE(PixelName(image, x, y), ColorName(Blue));
        }
    }
    QCOMPARE(PixelName(image, 200, 180), ColorName(White));
    QCOMPARE(PixelName(image, 180, 200), ColorName(White));
}

// Lines land in the same image as circles, and whatever is drawn later covers what was
// drawn before, whichever of the two drew it.
void BoxDrawingTest::linesAndCirclesCoverEachOtherInOrder()
{
    WhiteBox white;
    PictureBox& box = white.box;
    box.setFillStyle(0);
    box.setFillColor(Blue);
    box.Circle(3000.0f, 3000.0f, 1500.0, Blue);

    DeviceContext& dc = box.hdc();
    const GdiObject pen = dc.ExtCreatePen(MarkPen, 6, LogBrush{0, Red, 0});
    dc.SelectObject(pen);
    dc.MoveToEx(50, 200);
    dc.LineTo(350, 200);
    // A circle over the middle of the line, drawn while the pen is still selected.
    box.setFillColor(Green);
    box.Circle(3000.0f, 3000.0f, 450.0, Green);
    dc.MoveToEx(200, 50);
    dc.LineTo(200, 350);
    dc.SelectObject(GdiObject::None);
    const QImage image = box.Image();

    QCOMPARE(PixelName(image, 60, 200), ColorName(Red));    // line over background
    QCOMPARE(PixelName(image, 120, 200), ColorName(Red));   // line over the blue circle
    QCOMPARE(PixelName(image, 180, 200), ColorName(Green)); // green circle over the line
    QCOMPARE(PixelName(image, 200, 180), ColorName(Red));   // second line over the green circle
    QCOMPARE(PixelName(image, 200, 200), ColorName(Red));
    QCOMPARE(PixelName(image, 150, 150), ColorName(Blue));
}

// Circles one after another share a painter; a line drawn between two of them, through a
// device context taken before the first, still lies over the first and under the second.
void BoxDrawingTest::lineBetweenCirclesKeepsItsPlace()
{
    WhiteBox white;
    PictureBox& box = white.box;
    DeviceContext& dc = box.hdc();
    const GdiObject pen = dc.ExtCreatePen(MarkPen, 6, LogBrush{0, Red, 0});
    dc.SelectObject(pen);
    box.setFillStyle(0);
    box.setFillColor(Blue);
    box.Circle(3000.0f, 3000.0f, 1500.0, Blue);
    dc.MoveToEx(50, 200);
    dc.LineTo(350, 200);
    box.setFillColor(Green);
    box.Circle(3000.0f, 3000.0f, 450.0, Green);
    dc.SelectObject(GdiObject::None);
    const QImage image = box.Image();

    QCOMPARE(PixelName(image, 120, 200), ColorName(Red));   // line over the blue circle
    QCOMPARE(PixelName(image, 200, 200), ColorName(Green)); // green circle over the line
    QCOMPARE(PixelName(image, 150, 150), ColorName(Blue));
}

void BoxDrawingTest::penLifecycle()
{
    WhiteBox white;
    DeviceContext& dc = white.box.hdc();
    const GdiObject pen = dc.ExtCreatePen(MarkPen, 4, LogBrush{0, Red, 0});
    const GdiObject other = dc.ExtCreatePen(MarkPen, 2, LogBrush{0, Blue, 0});
    QVERIFY(pen != GdiObject::None);
    QVERIFY(other != pen);

    QCOMPARE(dc.SelectObject(pen), GdiObject::None);
    QVERIFY(!dc.DeleteObject(pen)); // still selected
    QCOMPARE(dc.SelectObject(other), pen);
    QVERIFY(dc.DeleteObject(pen));
    QVERIFY(!dc.DeleteObject(pen)); // already gone
    QCOMPARE(dc.SelectObject(pen), GdiObject::None);
    QCOMPARE(dc.SelectObject(GdiObject::None), other); // the deleted pen was not selected
    QVERIFY(dc.DeleteObject(other));
    QVERIFY(!dc.DeleteObject(GdiObject::None));
}

void BoxDrawingTest::pensThisLayerDoesNotDrawAreRefused_data()
{
    QTest::addColumn<std::uint32_t>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<std::uint32_t>("brushStyle");

    QTest::newRow("cosmetic") << std::uint32_t(PenStyle::Solid) << 1 << BrushStyleSolid;
    QTest::newRow("dashed") << (MarkPen | 0x1u) << 4 << BrushStyleSolid;
    QTest::newRow("unknown end cap") << (PenStyle::Geometric | 0x300u) << 4 << BrushStyleSolid;
    QTest::newRow("hatched brush") << MarkPen << 4 << std::uint32_t(2);
    QTest::newRow("negative width") << MarkPen << -3 << BrushStyleSolid;
}

void BoxDrawingTest::pensThisLayerDoesNotDrawAreRefused()
{
    QFETCH(std::uint32_t, style);
    QFETCH(int, width);
    QFETCH(std::uint32_t, brushStyle);
    WhiteBox white;
    QCOMPARE(white.box.hdc().ExtCreatePen(style, width, LogBrush{brushStyle, Red, 0}),
             GdiObject::None);
}

void BoxDrawingTest::linesWithoutAPenDrawNothing()
{
    WhiteBox white;
    const QImage before = white.box.Image();
    DeviceContext& dc = white.box.hdc();
    QVERIFY(dc.MoveToEx(10, 10));
    QVERIFY(dc.LineTo(390, 390));
    QCOMPARE(white.box.Image(), before);
}

// On a screen of twice the density the box's image has twice the pixels each way, and
// the same drawing lands in the same place: wherever the image at the layout's density
// is one flat colour, the four pixels that stand for that pixel have it too.
void BoxDrawingTest::densityKeepsTheDrawingInPlace()
{
    QImage images[2];
    for (const int ratio : {1, 2}) {
        SpotBox box(White);
        box.setWidth(6000.0f);
        box.setHeight(6000.0f);
        box.setPixelRatio(ratio);
        box.Cls();
        box.setDrawWidth(5);
        box.setFillColor(Blue);
        box.setFillStyle(0);
        box.Circle(3000.0f, 3000.0f, 1500.0, Red);
        DeviceContext& dc = box.hdc();
        const GdiObject pen = dc.ExtCreatePen(MarkPen, 4, LogBrush{0, Green, 0});
        const GdiObject previous = dc.SelectObject(pen);
        dc.MoveToEx(20, 380);
        dc.LineTo(380, 20);
        dc.SelectObject(previous);
        dc.DeleteObject(pen);
        images[ratio - 1] = box.persistentImage();
    }
    QCOMPARE(images[0].size(), QSize(400, 400));
    QCOMPARE(images[1].size(), QSize(800, 800));
    QCOMPARE(images[1].devicePixelRatio(), 2.0);
    int compared = 0;
    for (int y = 1; y < 399; ++y) {
        for (int x = 1; x < 399; ++x) {
            const QRgb colour = images[0].pixel(x, y);
            bool flat = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    flat = flat && images[0].pixel(x + dx, y + dy) == colour;
                }
            }
            if (!flat) {
                continue;
            }
            ++compared;
            for (const QPoint dense : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)}) {
                QVERIFY2(images[1].pixel(dense) == colour,
                         qPrintable(u"pixel %1, %2"_s.arg(x).arg(y)));
            }
        }
    }
    QVERIFY(compared > 100000);
}

QTEST_MAIN(BoxDrawingTest)
#include "tst_boxdrawing.moc"
