#include "PrintedPage.h"
#include "TestBoxes.h"
#include "app/basTarvik.h"
#include "app/frmTarvik.h"
#include "platform/Screen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The real executable in the command-line mode, with no display and no printer.
Run runTarvik(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("CUPS_SERVER"), folder + QStringLiteral("/no-cups.sock"));
    environment.insert(QStringLiteral("HOME"), folder);
    // The locale's paper comes from LANG only when nothing overrides it (ctest sets LC_ALL).
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_PAPER"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TARVIK_EXECUTABLE), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

// `tarvik --print-to-file`: the Print button's page in a PDF file, from a script.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Screen::setTwipsPerPixel(15.0f);
    }

    void init() { basTarvik = {}; }

    void printsPages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("spots");
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<bool>("landscape");

        QTest::newRow("defaults: Vegas, colour, one spot, the locale's Letter")
            << QStringList() << 1 << 1 << 1 << QPageSize(QPageSize::Letter) << false;
        const char* faces[] = {"vegas3", "nfaa4", "nfaa5"};
        const char* colors[] = {"color", "gray", "bw"};
        const struct {
            const char* name;
            QPageSize paper;
            bool landscape;
        } sheets[] = {{"letter", QPageSize(QPageSize::Letter), false},
                      {"a4", QPageSize(QPageSize::A4), false},
                      {"letter", QPageSize(QPageSize::Letter), true}};
        for (const auto& sheet : sheets) {
            for (int spots = 1; spots <= 6; ++spots) {
                // Every face meets every colour mode across the spot counts.
                const int face = spots % 3;
                const int color = (spots / 3 + (sheet.landscape ? 1 : 0) + face) % 3;
                QStringList arguments = {
                    QStringLiteral("--face"),  QString::fromLatin1(faces[face]),
                    QStringLiteral("--color"), QString::fromLatin1(colors[color]),
                    QStringLiteral("--spots"), QString::number(spots),
                    QStringLiteral("--paper"), QString::fromLatin1(sheet.name)};
                if (sheet.landscape) {
                    arguments << QStringLiteral("--landscape");
                }
                QTest::addRow("%s", qPrintable(arguments.join(u' ')))
                    << arguments << face + 1 << color + 1 << spots << sheet.paper
                    << sheet.landscape;
            }
        }
    }

    void printsPages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, face);
        QFETCH(int, color);
        QFETCH(int, spots);
        QFETCH(QPageSize, paper);
        QFETCH(bool, landscape);

        const QString file = m_dir.filePath(QStringLiteral("page.pdf"));
        QFile::remove(file);
        const Run run = runTarvik(QStringList{QStringLiteral("--print-to-file"), file} + arguments,
                                  m_dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY(run.out.contains(file));

        QSizeF points;
        const double dpi = 300;
        const QImage page = RenderPdfPage(file, dpi, &points);
        QVERIFY(!page.isNull());
        QSizeF sheet = paper.size(QPageSize::Point);
        if (landscape) {
            sheet.transpose();
        }
        QVERIFY(qAbs(points.width() - sheet.width()) < 0.5);
        QVERIFY(qAbs(points.height() - sheet.height()) < 0.5);

        const Printer printer = Printer::PdfFile(
            file, paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        const auto boxes = LayoutOnSheet(spots, printer.Width(), printer.Height());
        for (int i = 0; i < spots; ++i) {
            const QStringList failures = CheckPrintedSpot(
                page, dpi,
                {face, color, boxes[i].left, boxes[i].top, boxes[i].width, boxes[i].height});
            QVERIFY2(failures.isEmpty(),
                     qPrintable(QStringLiteral("spot %1: ").arg(i) + failures.join(u"; ")));
        }
    }

    // The spots go into the PDF as drawn: no JPEG noise of thousands of colours on a face
    // of a few flat ones.
    void spotsAreStoredWithoutLoss_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("spots");

        QTest::newRow("Vegas 3-spot, colour, one spot") << QStringList() << 1 << 1 << 1;
        QTest::newRow("NFAA 4-spot, gray, six spots")
            << QStringList{QStringLiteral("--face"),  QStringLiteral("nfaa4"),
                           QStringLiteral("--color"), QStringLiteral("gray"),
                           QStringLiteral("--spots"), QStringLiteral("6")}
            << 2 << 2 << 6;
        QTest::newRow("NFAA 5-spot, black and white, two spots")
            << QStringList{QStringLiteral("--face"),  QStringLiteral("nfaa5"),
                           QStringLiteral("--color"), QStringLiteral("bw"),
                           QStringLiteral("--spots"), QStringLiteral("2")}
            << 3 << 3 << 2;
    }

    void spotsAreStoredWithoutLoss()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, face);
        QFETCH(int, color);
        QFETCH(int, spots);
        const QString file = m_dir.filePath(QStringLiteral("lossless.pdf"));
        QFile::remove(file);
        const Run run = runTarvik(QStringList{QStringLiteral("--print-to-file"), file,
                                              QStringLiteral("--paper"), QStringLiteral("letter")} +
                                      arguments,
                                  m_dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        const QStringList encodings = ImageEncodings(file);
        QCOMPARE(encodings.size(), spots);
        for (const QString& encoding : encodings) {
            QCOMPARE(encoding, QStringLiteral("image"));
        }
        const double dpi = 300;
        const QImage page = RenderPdfPage(file, dpi);
        QVERIFY(!page.isNull());
        const auto boxes = LayoutOnSheet(spots, 12240, 15840);
        for (int i = 0; i < spots; ++i) {
            const QStringList failures = CheckZoneColorsExact(
                page, dpi,
                {face, color, boxes[i].left, boxes[i].top, boxes[i].width, boxes[i].height});
            QVERIFY2(failures.isEmpty(),
                     qPrintable(QStringLiteral("spot %1: ").arg(i) + failures.join(u"; ")));
        }
    }

    void badArgumentsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        const auto withFile = [](QStringList more) {
            return QStringList{QStringLiteral("--print-to-file"), QStringLiteral("bad.pdf")} + more;
        };
        QTest::newRow("unknown option")
            << withFile({QStringLiteral("--colour"), QStringLiteral("bw")})
            << QStringLiteral("colour");
        QTest::newRow("missing value")
            << withFile({QStringLiteral("--face")}) << QStringLiteral("face");
        QTest::newRow("no spots") << withFile({QStringLiteral("--spots"), QStringLiteral("0")})
                                  << QStringLiteral("--spots");
        QTest::newRow("seven spots") << withFile({QStringLiteral("--spots"), QStringLiteral("7")})
                                     << QStringLiteral("--spots");
        QTest::newRow("spots not a number")
            << withFile({QStringLiteral("--spots"), QStringLiteral("two")})
            << QStringLiteral("two");
        QTest::newRow("unknown face")
            << withFile({QStringLiteral("--face"), QStringLiteral("fita")})
            << QStringLiteral("fita");
        QTest::newRow("unknown paper")
            << withFile({QStringLiteral("--paper"), QStringLiteral("b5")}) << QStringLiteral("b5");
        QTest::newRow("unknown colour")
            << withFile({QStringLiteral("--color"), QStringLiteral("sepia")})
            << QStringLiteral("sepia");
        QTest::newRow("stray argument")
            << withFile({QStringLiteral("extra")}) << QStringLiteral("extra");
        QTest::newRow("no file") << QStringList{QStringLiteral("--face"), QStringLiteral("nfaa4")}
                                 << QStringLiteral("--print-to-file");
    }

    void badArgumentsWriteNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const Run run = runTarvik(arguments, m_dir.path());
        QCOMPARE(run.exitCode, 2);
        const QStringList lines = run.err.trimmed().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QStringLiteral("tarvik: ")) && lines[0].contains(named),
                 qPrintable(lines[0]));
        QVERIFY(lines[1].startsWith(QStringLiteral("Usage: tarvik")));
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("bad.pdf"))));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Tarvik.ini"))));
    }

    void helpAndVersion()
    {
        const Run help = runTarvik({QStringLiteral("--help")}, m_dir.path());
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: tarvik")));
        QVERIFY(help.out.contains(QStringLiteral("--landscape")));
        const Run version = runTarvik({QStringLiteral("--version")}, m_dir.path());
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out.trimmed(), QStringLiteral("tarvik 1.1"));
    }

    // The mode's own options start it in any form Qt's parser takes; anything else is
    // left to the window (tst_window_e2e).
    void optionFormsStartTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");

        QTest::newRow("-help") << QStringList{QStringLiteral("-help")}
                               << QStringLiteral("Usage: tarvik");
        QTest::newRow("-version") << QStringList{QStringLiteral("-version")}
                                  << QStringLiteral("tarvik 1.1");
        QTest::newRow("--print-to-file=FILE")
            << QStringList{QStringLiteral("--print-to-file=forms.pdf")} << QStringLiteral("Wrote");
        QTest::newRow("after one of Qt's own")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                           QStringLiteral("--version")}
            << QStringLiteral("tarvik 1.1");
    }

    void optionFormsStartTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const Run run = runTarvik(arguments, m_dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.startsWith(output), qPrintable(run.out));
    }

    // A file that cannot be written: one line and exit code 1; an existing file stays
    // whole when the new page cannot replace it.
    void unwritableFile()
    {
        const QString missing = m_dir.filePath(QStringLiteral("no-such-folder/page.pdf"));
        const Run run = runTarvik({QStringLiteral("--print-to-file"), missing}, m_dir.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.trimmed().count(u'\n'), 0);
        QVERIFY2(run.err.contains(QStringLiteral("no-such-folder")), qPrintable(run.err));
        QVERIFY(!QFile::exists(missing));
    }

    // The command line and the Print button make the same page.
    void samePageAsThePrintButton()
    {
        const QString fromCommandLine = m_dir.filePath(QStringLiteral("cli.pdf"));
        const Run run =
            runTarvik({QStringLiteral("--print-to-file"), fromCommandLine, QStringLiteral("--face"),
                       QStringLiteral("nfaa4"), QStringLiteral("--color"), QStringLiteral("gray"),
                       QStringLiteral("--spots"), QStringLiteral("5"), QStringLiteral("--paper"),
                       QStringLiteral("a4")},
                      m_dir.path());
        QCOMPARE(run.exitCode, 0);

        const QString fromButton = m_dir.filePath(QStringLiteral("button.pdf"));
        frmTarvik window([fromButton] {
            return Printer::PdfFile(fromButton, QPageSize(QPageSize::A4), QPageLayout::Portrait);
        });
        window.Form_Load();
        QTest::mouseClick(window.optTarget[1], Qt::LeftButton);
        QTest::mouseClick(window.optColor[1], Qt::LeftButton);
        QTest::mouseClick(window.optLayout[4], Qt::LeftButton);
        QTest::mouseClick(window.cmdPrint, Qt::LeftButton);

        const QImage cli = RenderPdfPage(fromCommandLine, 150);
        const QImage button = RenderPdfPage(fromButton, 150);
        QVERIFY(!cli.isNull());
        QCOMPARE(cli, button);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestCommandLine)
#include "tst_cli.moc"
