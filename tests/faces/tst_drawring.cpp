#include "RecordingSurface.h"
#include "faces/DrawRing.h"
#include "geometry/PageOptions.h"
#include "platform/Screen.h"

#include <QTest>

using R = RecordingSurface;

class DrawRingTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Screen::setTwipsPerPixel(15.0f); }

    void outlineWidthAndSecondCircle_data();
    void outlineWidthAndSecondCircle();
    void ringTooSmallForASecondCircle_data();
    void ringTooSmallForASecondCircle();
};

void DrawRingTest::outlineWidthAndSecondCircle_data()
{
    QTest::addColumn<bool>("thick");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("inset");

    QTest::newRow("thick, preview") << true << false << 3 << 39.0;
    QTest::newRow("thin, preview") << false << false << 1 << 13.0;
    QTest::newRow("thick, printing") << true << true << 9 << 117.0;
    QTest::newRow("thin, printing") << false << true << 6 << 78.0;
}

// The disc in the zone colour outlined in the line colour, then a circle just inside
// that repaints the inner part of the outline in the zone colour.
void DrawRingTest::outlineWidthAndSecondCircle()
{
    QFETCH(bool, thick);
    QFETCH(bool, printing);
    QFETCH(int, width);
    QFETCH(double, inset);
    constexpr Color Zone = 0x000000FF;
    constexpr Color Line = 0x00FF0000;
    const float radius = 17043.6953125f;

    R box(36000.0f, 36000.0f);
    DrawRing(PageOptions{.Printing = printing}, box, 18000.5f, 17999.25f, radius, Zone, thick,
             Line);

    const QStringList expected{
        R::drawWidthCall(width), R::fillColorCall(Zone),
        R::fillStyleCall(0),     R::circleCall(18000.5f, 17999.25f, 17043.6953125, Line),
        R::fillStyleCall(0),     R::circleCall(18000.5f, 17999.25f, 17043.6953125 - inset, Zone),
    };
    QCOMPARE(box.calls(), expected);
    QCOMPARE(box.DrawWidth(), width);
    QCOMPARE(box.FillColor(), Zone);
    QCOMPARE(box.FillStyle(), 0);
}

void DrawRingTest::ringTooSmallForASecondCircle_data()
{
    QTest::addColumn<float>("radius");
    QTest::addColumn<bool>("thick");
    QTest::addColumn<int>("circles");

    QTest::newRow("thick, 1 twip left inside") << 40.0f << true << 2;
    QTest::newRow("thick, nothing left inside") << 39.0f << true << 1;
    QTest::newRow("thick, smaller than the outline") << 20.0f << true << 1;
    QTest::newRow("thin, half a twip left inside") << 13.5f << false << 2;
    QTest::newRow("thin, nothing left inside") << 13.0f << false << 1;
}

// At tiny scales the second circle's radius would reach zero or below; the ring is
// then drawn as its outlined disc alone.
void DrawRingTest::ringTooSmallForASecondCircle()
{
    QFETCH(float, radius);
    QFETCH(bool, thick);
    QFETCH(int, circles);

    R box(1000.0f, 1000.0f);
    DrawRing(PageOptions{}, box, 500.0f, 500.0f, radius, 0x00FFFFFF, thick, 0x00000000);

    const QStringList drawn = box.calls().filter(QStringLiteral("Circle"));
    QCOMPARE(drawn.size(), circles);
    QCOMPARE(drawn.first(), R::circleCall(500.0f, 500.0f, radius, 0x00000000));
}

QTEST_MAIN(DrawRingTest)
#include "tst_drawring.moc"
