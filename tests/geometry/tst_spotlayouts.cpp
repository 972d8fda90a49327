#include "TestBoxes.h"
#include "geometry/PageOptions.h"
#include "geometry/SpotLayouts.h"

#include <QTest>
#include <array>

namespace {

struct Boxes {
    std::array<ExactBox, 6> boxes;
    SpotBoxes pointers() const
    {
        SpotBoxes result{};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            result[i] = const_cast<ExactBox*>(&boxes[i]);
        }
        return result;
    }
};

// A page of `spots` spots at this scale.
PageOptions page(int spots, double pageScale = 1.0)
{
    return {.Spots = static_cast<qint16>(spots), .PageScale = pageScale};
}

} // namespace

class TestSpotLayouts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A US Letter sheet in printer twips, as the Print command lays it out.
    void letterPage_data()
    {
        QTest::addColumn<int>("spots");
        QTest::addColumn<int>("box");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        const struct {
            int spots, box;
            float left, top, width, height;
        } rows[] = {
            {1, 0, 720, 720, 10800, 14400},  {2, 0, 720, 720, 10800, 7170},
            {2, 1, 720, 7950, 10800, 7170},  {3, 0, 3405, 720, 5370, 7170},
            {3, 1, 720, 7950, 5370, 7170},   {3, 2, 6150, 7950, 5370, 7170},
            {4, 0, 720, 720, 5370, 7170},    {4, 1, 6150, 720, 5370, 7170},
            {4, 2, 720, 7950, 5370, 7170},   {4, 3, 6150, 7950, 5370, 7170},
            {5, 0, 720, 720, 5370, 4770},    {5, 1, 6150, 720, 5370, 4770},
            {5, 2, 3420, 5535, 5370, 4770},  {5, 3, 720, 10350, 5370, 4770},
            {5, 4, 6150, 10350, 5370, 4770}, {6, 0, 720, 720, 5370, 4770},
            {6, 1, 6150, 720, 5370, 4770},   {6, 2, 720, 5535, 5370, 4770},
            {6, 3, 6150, 5535, 5370, 4770},  {6, 4, 720, 10350, 5370, 4770},
            {6, 5, 6150, 10350, 5370, 4770},
        };
        for (const auto& row : rows) {
            QTest::addRow("%d spots, box %d", row.spots, row.box)
                << row.spots << row.box << row.left << row.top << row.width << row.height;
        }
    }

    void letterPage()
    {
        QFETCH(int, spots);
        QFETCH(int, box);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(float, width);
        QFETCH(float, height);

        Boxes boxes;
        LayoutSpots(page(spots), FixedDestination(12240, 15840, true), boxes.pointers());
        const ExactBox& placed = boxes.boxes[box];
        QCOMPARE(placed.left, left);
        QCOMPARE(placed.top, top);
        QCOMPARE(placed.width, width);
        QCOMPARE(placed.height, height);
    }

    // On a small preview the margins shrink with the page, the gaps between boxes don't.
    void quarterScaleKeepsGaps()
    {
        Boxes boxes;
        LayoutSpots6(page(6, 0.25), FixedDestination(3060, 3960), boxes.pointers());
        const auto& b = boxes.boxes;
        QCOMPARE(b[0].left, 180.f);
        QCOMPARE(b[0].top, 180.f);
        QCOMPARE(b[0].width, static_cast<float>((3060 - 360) / 2.0 - 30));
        QCOMPARE(b[0].height, static_cast<float>((3960 - 360) / 3.0 - 30));
        QCOMPARE(b[1].left - (b[0].left + b[0].width), 60.f);
        QCOMPARE(b[2].top - (b[0].top + b[0].height), 45.f);
        QCOMPARE(b[4].top - (b[2].top + b[2].height), 45.f);
        // The last row and column end at the bottom and right margins.
        QVERIFY(qAbs(b[5].left + b[5].width - (3060 - 180)) < 0.01);
        QVERIFY(qAbs(b[5].top + b[5].height - (3960 - 180)) < 0.01);
    }

    // Only the one-spot layout clears its box; fewer spots leave the others in place.
    void clearingAndUntouchedBoxes()
    {
        Boxes boxes;
        const FixedDestination sheet(12240, 15840);
        LayoutSpots6(page(6), sheet, boxes.pointers());
        const ExactBox before = boxes.boxes[5];
        for (int spots = 2; spots <= 6; ++spots) {
            LayoutSpots(page(spots), sheet, boxes.pointers());
        }
        QCOMPARE(boxes.boxes[0].clears, 0);
        LayoutSpots1(page(1), sheet, boxes.pointers());
        QCOMPARE(boxes.boxes[0].clears, 1);
        QCOMPARE(boxes.boxes[5].left, before.left);
        QCOMPARE(boxes.boxes[5].top, before.top);
        QCOMPARE(boxes.boxes[5].width, before.width);
    }

    // No layout for a number of spots outside 1 to 6.
    void otherCountsLayOutNothing()
    {
        Boxes boxes;
        LayoutSpots(page(0), FixedDestination(12240, 15840), boxes.pointers());
        LayoutSpots(page(7), FixedDestination(12240, 15840), boxes.pointers());
        for (const ExactBox& box : boxes.boxes) {
            QCOMPARE(box.width, 0.f);
            QCOMPARE(box.clears, 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestSpotLayouts)
#include "tst_spotlayouts.moc"
