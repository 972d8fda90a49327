#include "CupsSandbox.h"
#include "PrintedPage.h"
#include "TarvikProcess.h"
#include "XvfbServer.h"

#include <QTest>
#include <QTransform>

#include <algorithm>

Q_DECLARE_METATYPE(SpotCheck)

// The real program under a real X server, its Print button pressed with the mouse,
// printing through a real CUPS spooler to a cups-pdf queue with Letter paper.
class TestPrintEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printButtonPrintsThePreviewedPage_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<SpotCheck>("spot");
        // One Vegas 3-spot spot in colour, in the one-spot box of a Letter sheet.
        QTest::newRow("Letter") << false << SpotCheck{1, 1, 720, 720, 10800, 14400};
        QTest::newRow("Letter, landscape") << true << SpotCheck{1, 1, 720, 720, 14400, 10800};
    }

    void printButtonPrintsThePreviewedPage()
    {
        QFETCH(bool, landscape);
        QFETCH(SpotCheck, spot);
        XvfbServer xvfb;
        QVERIFY2(xvfb.isRunning(), "Xvfb did not start");
        CupsSandbox cups(QStringLiteral("Letter"), landscape);
        QVERIFY2(cups.isRunning(), qPrintable(cups.error()));

        TarvikProcess tarvik;
        tarvik.environment().insert(QStringLiteral("DISPLAY"), xvfb.display());
        tarvik.environment().insert(QStringLiteral("CUPS_SERVER"), cups.serverSocket());
        tarvik.writeSettings("[Startup]\r\nShowSplashScreen=0\r\n");
        QVERIFY(tarvik.start());
        QVERIFY(!tarvik.waitForWindow(QStringLiteral(" Tarvik - Print Preview")).isEmpty());

        // The inside area starts at the green panel; the Print button's middle lies at
        // (757, 5227) twips of it, 15 twips to the pixel.
        QRect panel;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(panel = findColorBlock(grabScreen(xvfb.display()), qRgb(0, 192, 0))).isEmpty(),
            30000);
        const QPoint button = panel.topLeft() + QPoint(50, 348);
        runOnDisplay(xvfb.display(), QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QString::number(button.x()),
                      QString::number(button.y()), QStringLiteral("click"), QStringLiteral("1")});

        const QStringList files = cups.waitForFinishedJobs(1);
        QCOMPARE(files.size(), 1);
        const double dpi = 300;
        QImage page = RenderPdfPage(files.first(), dpi);
        QVERIFY(!page.isNull());
        QCOMPARE(std::min(page.width(), page.height()), qRound(8.5 * dpi));
        QCOMPARE(std::max(page.width(), page.height()), qRound(11 * dpi));
        // The spooler turns a landscape page onto the sheet as the printer feeds it; the
        // one spot in the middle of the page comes back to its place turned either way.
        if (landscape && page.width() < page.height()) {
            page = page.transformed(QTransform().rotate(90));
        }
        const QStringList failures = CheckPrintedSpot(page, dpi, spot);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"; ")));
        QCOMPARE(tarvik.process().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestPrintEndToEnd)
#include "tst_print_e2e.moc"
