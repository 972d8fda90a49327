#include "app/PrinterScale.h"
#include "render/CalibrationPage.h"

#include <QLocale>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

constexpr double TwipsPerMm = 1440.0 / 25.4;

QSizeF sheetMm(double width, double height)
{
    return {width * TwipsPerMm, height * TwipsPerMm};
}

} // namespace

// The correction a printer gets from two measured rulers, as plain values.
class TestPrinterScale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Measurements are typed with the user's decimal point; pin one that uses a comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void factorFromMeasuredLength_data()
    {
        QTest::addColumn<QString>("measured");
        QTest::addColumn<double>("nominal");
        QTest::addColumn<std::optional<double>>("factor");
        const std::optional<double> refused;
        QTest::newRow("true") << u"150"_s << 150.0 << std::optional(1.0);
        QTest::newRow("short, four decimals") << u"148.5"_s << 150.0 << std::optional(1.0101);
        QTest::newRow("user's decimal comma") << u"148,5"_s << 150.0 << std::optional(1.0101);
        QTest::newRow("long") << u"204"_s << 200.0 << std::optional(0.9804);
        QTest::newRow("blanks around") << u"  150 "_s << 150.0 << std::optional(1.0);
        QTest::newRow("lowest accepted") << u"166.6667"_s << 150.0 << std::optional(0.9);
        QTest::newRow("highest accepted") << u"136.3637"_s << 150.0 << std::optional(1.1);
        QTest::newRow("zero") << u"0"_s << 150.0 << refused;
        QTest::newRow("negative") << u"-3"_s << 150.0 << refused;
        QTest::newRow("not a number") << u"abc"_s << 150.0 << refused;
        QTest::newRow("empty") << QString() << 150.0 << refused;
        QTest::newRow("out of range") << u"200"_s << 150.0 << refused;
        QTest::newRow("just out of range") << u"136"_s << 150.0 << refused;
        QTest::newRow("number and text") << u"150mm"_s << 150.0 << refused;
        QTest::newRow("infinite") << u"inf"_s << 150.0 << refused;
        QTest::newRow("nan") << u"nan"_s << 150.0 << refused;
    }

    void factorFromMeasuredLength()
    {
        QFETCH(QString, measured);
        QFETCH(double, nominal);
        QFETCH(std::optional<double>, factor);
        QCOMPARE(ScaleFactor(measured, nominal), factor);
    }

    void storedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack"); // empty: unusable
        QTest::newRow("as written") << u"1.0200 0.9800"_s << u"1.0200 0.9800"_s;
        QTest::newRow("short form and blanks") << u"  1.02\t 0.98 "_s << u"1.0200 0.9800"_s;
        QTest::newRow("more decimals are rounded") << u"1.01006 1"_s << u"1.0101 1.0000"_s;
        QTest::newRow("one factor") << u"1.02"_s << QString();
        QTest::newRow("three factors") << u"1 1 1"_s << QString();
        QTest::newRow("decimal comma") << u"1,02 0,98"_s << QString();
        QTest::newRow("out of range") << u"1.2 1"_s << QString();
        QTest::newRow("zero") << u"0 1"_s << QString();
        QTest::newRow("text") << u"abc def"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void storedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        const std::optional<PrinterScale> scale = PrinterScale::fromText(text);
        QCOMPARE(scale ? scale->text() : QString(), readBack);
    }

    void measuredLengthUndoesTheFactor()
    {
        const std::optional<double> factor = ScaleFactor(u"148.5"_s, 150.0);
        QVERIFY(factor);
        QVERIFY(std::abs(MeasuredLength(150.0, *factor) - 148.5) < 0.01);
    }

    void rulerLengths_data()
    {
        QTest::addColumn<QSizeF>("sheet");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        // Inside half-inch margins, right of the vertical ruler's 15 mm of numbers.
        QTest::newRow("Letter") << sheetMm(215.9, 279.4) << 150 << 200;
        QTest::newRow("A4") << sheetMm(210, 297) << 150 << 200;
        QTest::newRow("Letter, landscape") << sheetMm(279.4, 215.9) << 150 << 190;
        QTest::newRow("A4, landscape") << sheetMm(297, 210) << 150 << 180;
        QTest::newRow("A5") << sheetMm(148, 210) << 100 << 180;
        QTest::newRow("A6") << sheetMm(105, 148) << 60 << 120;
        // 10 mm exactly beyond the margins and the numbers.
        QTest::newRow("exact fit") << sheetMm(25.4 + 15 + 120, 25.4 + 190) << 120 << 190;
        QTest::newRow("too small for a ruler") << sheetMm(40, 30) << 0 << 0;
    }

    void rulerLengths()
    {
        QFETCH(QSizeF, sheet);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        const CalibrationRulers rulers = CalibrationRulerLengths(sheet);
        QCOMPARE(rulers.HorizontalMm, horizontal);
        QCOMPARE(rulers.VerticalMm, vertical);
    }
};

QTEST_GUILESS_MAIN(TestPrinterScale)
#include "tst_printerscale.moc"
