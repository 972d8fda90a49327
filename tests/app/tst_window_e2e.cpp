#include "CupsSandbox.h"
#include "TarvikProcess.h"
#include "XvfbServer.h"

#include <QTest>
#include <memory>

namespace {

constexpr QRgb Green = qRgb(0, 192, 0);
constexpr QRgb Gray = qRgb(128, 128, 128);

} // namespace

// The real program in a real X server: the preview page takes the default printer's
// paper, or the locale's paper when no printer is installed.
class TestWindowEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void previewPageHasThePrintersShape_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QRect>("page"); // in pixels of the window's inside area

        // At 15 twips per pixel the fitted Letter page is 274.55 x 355.3 pixels at
        // (120.2, 9.35); the A4 page 251.2 x 355.3 at (131.9, 9.35).
        QTest::newRow("CUPS printer with Letter")
            << QStringLiteral("cups") << QStringLiteral("de_DE.UTF-8") << QRect(120, 9, 275, 355);
        // Across the paper: 297.35 x 229.77 pixels at (108.8, 72.1).
        QTest::newRow("CUPS printer with Letter, landscape")
            << QStringLiteral("cups-landscape") << QStringLiteral("de_DE.UTF-8")
            << QRect(109, 72, 297, 230);
        QTest::newRow("no printer, US locale")
            << QStringLiteral("none") << QStringLiteral("en_US.UTF-8") << QRect(120, 9, 275, 355);
        QTest::newRow("no printer, German locale")
            << QStringLiteral("none") << QStringLiteral("de_DE.UTF-8") << QRect(132, 9, 251, 355);
    }

    void previewPageHasThePrintersShape()
    {
        QFETCH(QString, printer);
        QFETCH(QString, locale);
        QFETCH(QRect, page);

        XvfbServer xvfb;
        QVERIFY2(xvfb.isRunning(), "Xvfb did not start");
        std::unique_ptr<CupsSandbox> cups;
        TarvikProcess tarvik;
        if (printer.startsWith(QStringLiteral("cups"))) {
            cups = std::make_unique<CupsSandbox>(QStringLiteral("Letter"),
                                                 printer.endsWith(QStringLiteral("landscape")));
            QVERIFY2(cups->isRunning(), qPrintable(cups->error()));
            tarvik.environment().insert(QStringLiteral("CUPS_SERVER"), cups->serverSocket());
        } else {
            // A spooler socket that does not exist: no printer at all.
            tarvik.environment().insert(QStringLiteral("CUPS_SERVER"),
                                        tarvik.folder() + QStringLiteral("/no-cups.sock"));
        }
        tarvik.environment().insert(QStringLiteral("DISPLAY"), xvfb.display());
        tarvik.environment().insert(QStringLiteral("LANG"), locale);
        tarvik.environment().remove(QStringLiteral("LC_ALL"));
        tarvik.environment().remove(QStringLiteral("LC_PAPER"));
        tarvik.writeSettings("[Startup]\r\nShowSplashScreen=0\r\n");
        QVERIFY(tarvik.start());
        QVERIFY2(!tarvik.waitForWindow(QStringLiteral(" Tarvik - Print Preview")).isEmpty(),
                 "the main window did not appear");

        // The inside area starts at the green panel's top-left corner; the page is what
        // is not gray right of the panel.
        QRect panel;
        QRect found;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage screen = grabScreen(xvfb.display());
                panel = findColorBlock(screen, Green);
                if (panel.isEmpty()) {
                    return false;
                }
                const QRect right(panel.right() + 1, panel.top(), 414 - 101, 374);
                found = boundsOfOtherThan(screen, right, Gray).translated(-panel.topLeft());
                return found.isValid();
            }(),
            30000);
        QCOMPARE(panel.width(), 101);
        QVERIFY2(qAbs(found.left() - page.left()) <= 1 && qAbs(found.top() - page.top()) <= 1 &&
                     qAbs(found.width() - page.width()) <= 1 &&
                     qAbs(found.height() - page.height()) <= 1,
                 qPrintable(QStringLiteral("page at %1,%2 %3x%4")
                                .arg(found.left())
                                .arg(found.top())
                                .arg(found.width())
                                .arg(found.height())));
    }
};

QTEST_GUILESS_MAIN(TestWindowEndToEnd)
#include "tst_window_e2e.moc"
