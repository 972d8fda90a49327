#include "TarvikProcess.h"
#include "XWindows.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString WindowName = u" Tarvik - Print Preview"_s;

QByteArray positionFile(const QByteArray& top, const QByteArray& left)
{
    return "[Startup]\r\nShowSplashScreen=1\r\n\r\n[Position]\r\nTop=" + top + "\r\nLeft=" + left +
           "\r\n";
}

QByteArray readSettings(const TarvikProcess& tarvik)
{
    QFile file(QDir(tarvik.folder()).filePath(u"Tarvik.ini"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The real program on a real X server without a window manager, where a window's outer
// corner is its corner on the screen (96 dots per inch: 15 twips per pixel). The program
// is copied into a folder of its own, where it keeps its settings file.
class TestSettingsEndToEnd final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstRunThenMoveCloseAndRestart();
    void placeAboveAndLeftOfTheScreen();
    void unwritableProgramFolder_data();
    void unwritableProgramFolder();
    void specialSettingsFile_data();
    void specialSettingsFile();

private:
    // Starts the program and waits for its main window; 0 when it did not appear.
    quint32 startAndWaitForWindow(TarvikProcess& tarvik);
    // Moves the window as a user would, closes it as a window manager would, and waits
    // for the program to end by itself.
    void moveAndClose(TarvikProcess& tarvik, quint32 window, QPoint place);

    std::unique_ptr<XvfbServer> m_xvfb;
};

void TestSettingsEndToEnd::init()
{
    m_xvfb = std::make_unique<XvfbServer>();
    QVERIFY2(m_xvfb->isRunning(), "Xvfb did not start");
}

void TestSettingsEndToEnd::cleanup()
{
    m_xvfb.reset();
}

quint32 TestSettingsEndToEnd::startAndWaitForWindow(TarvikProcess& tarvik)
{
    tarvik.environment().insert(u"DISPLAY"_s, m_xvfb->display());
    // A spooler socket that does not exist: no printer, so nothing waits for one.
    tarvik.environment().insert(u"CUPS_SERVER"_s, tarvik.folder() + u"/no-cups.sock"_s);
    if (!tarvik.start()) {
        return 0;
    }
    return tarvik.waitForWindow(WindowName).toUInt();
}

void TestSettingsEndToEnd::moveAndClose(TarvikProcess& tarvik, quint32 window, QPoint place)
{
    runOnDisplay(m_xvfb->display(), u"xdotool"_s,
                 {u"windowmove"_s, u"--sync"_s, QString::number(window), QString::number(place.x()),
                  QString::number(place.y())});
    QCOMPARE(WindowPosition(m_xvfb->display(), window), place);
    QVERIFY(RequestClose(m_xvfb->display(), window));
    QVERIFY2(tarvik.process().waitForFinished(60000), "the program did not end when closed");
    QCOMPARE(tarvik.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(tarvik.process().exitCode(), 0);
}

void TestSettingsEndToEnd::firstRunThenMoveCloseAndRestart()
{
    TarvikProcess tarvik;
    QVERIFY(!QFile::exists(QDir(tarvik.folder()).filePath(u"Tarvik.ini"_s)));
    const quint32 window = startAndWaitForWindow(tarvik);
    QVERIFY2(window != 0, "the main window did not appear");

    // The first run writes the place the window had when it loaded.
    const std::optional<QPoint> place = WindowPosition(m_xvfb->display(), window);
    QVERIFY(place);
    QCOMPARE(readSettings(tarvik), positionFile(QByteArray::number(place->y() * 15),
                                                QByteArray::number(place->x() * 15)));

    moveAndClose(tarvik, window, {200, 150});
    QCOMPARE(readSettings(tarvik), positionFile("2250", "3000"));

    const quint32 again = startAndWaitForWindow(tarvik);
    QVERIFY2(again != 0, "the main window did not appear the second time");
    QCOMPARE(WindowPosition(m_xvfb->display(), again), QPoint(200, 150));
    moveAndClose(tarvik, again, {200, 150});
    QCOMPARE(readSettings(tarvik), positionFile("2250", "3000"));
}

void TestSettingsEndToEnd::placeAboveAndLeftOfTheScreen()
{
    TarvikProcess tarvik;
    tarvik.writeSettings(positionFile("-1500", "-500"));
    const quint32 window = startAndWaitForWindow(tarvik);
    QVERIFY2(window != 0, "the main window did not appear");
    // -500 twips is -33.3 pixels: the window stands on the nearest whole pixel.
    QCOMPARE(WindowPosition(m_xvfb->display(), window), QPoint(-33, -100));
    moveAndClose(tarvik, window, {-33, -100});
    QCOMPARE(readSettings(tarvik), positionFile("-1500", "-495"));
}

void TestSettingsEndToEnd::unwritableProgramFolder_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only program folder") << true;
    QTest::newRow("folder named Tarvik.ini") << false;
}

void TestSettingsEndToEnd::unwritableProgramFolder()
{
    QFETCH(bool, readOnly);
    TarvikProcess tarvik;
    const QDir folder(tarvik.folder());
    const QFileDevice::Permissions permissions = QFile::permissions(folder.path());
    const auto restore =
        qScopeGuard([&folder, permissions] { QFile::setPermissions(folder.path(), permissions); });
    if (readOnly) {
        QVERIFY(QFile::setPermissions(folder.path(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther));
        if (geteuid() == 0) {
            // Root writes anywhere: the program runs as the user "nobody" instead.
            tarvik.process().setProgram(u"setpriv"_s);
            tarvik.process().setArguments({u"--reuid=65534"_s, u"--regid=65534"_s,
                                           u"--clear-groups"_s, u"--"_s,
                                           folder.filePath(u"tarvik"_s)});
        }
    } else {
        QVERIFY(folder.mkdir(u"Tarvik.ini"_s));
    }
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    tarvik.environment().insert(u"DISPLAY"_s, m_xvfb->display());
    tarvik.environment().insert(u"CUPS_SERVER"_s, folder.filePath(u"no-cups.sock"_s));
    const QStringList arguments = tarvik.process().arguments();
    QVERIFY(tarvik.start(arguments));
    const quint32 window = tarvik.waitForWindow(WindowName).toUInt();
    QVERIFY2(window != 0, "the main window did not appear");
    // No message: the main window is the only window on the screen.
    QCOMPARE(MappedTopLevelWindows(m_xvfb->display()), QList<quint32>{window});

    moveAndClose(tarvik, window, {200, 150});
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (!readOnly) {
        QVERIFY(QDir(folder.filePath(u"Tarvik.ini"_s)).isEmpty());
    }
}

void TestSettingsEndToEnd::specialSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("symbolic link to a zero device") << u"zero"_s;
}

// A settings file that is a FIFO (which blocks whoever opens it) or a link to an endless
// device: the program starts with the defaults and leaves the special file alone.
void TestSettingsEndToEnd::specialSettingsFile()
{
    QFETCH(QString, kind);
    TarvikProcess tarvik;
    const QDir folder(tarvik.folder());
    const QByteArray settings = QFile::encodeName(folder.filePath(u"Tarvik.ini"_s));
    const QByteArray zero = QFile::encodeName(folder.filePath(u"zero"_s));
    if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(settings.constData(), 0644), 0);
    } else {
        // A second /dev/zero, so that no device of the system is at stake.
        if (::mknod(zero.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
            QSKIP("a device node cannot be made here (the test needs root)");
        }
        QCOMPARE(::symlink(zero.constData(), settings.constData()), 0);
    }
    const auto state = [](const QByteArray& path) {
        struct stat info {};
        ::lstat(path.constData(), &info);
        return std::pair(info.st_mode, info.st_ino);
    };
    const auto settingsBefore = state(settings);
    const auto zeroBefore = state(zero);
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A program that reads the endless device runs out of memory here, soon, rather than
    // taking the machine's.
    tarvik.process().setChildProcessModifier([] {
        const rlimit memory{4UL << 30, 4UL << 30};
        ::setrlimit(RLIMIT_AS, &memory);
    });

    const quint32 window = startAndWaitForWindow(tarvik);
    QVERIFY2(window != 0, "the main window did not appear");
    // No message: the main window is the only window on the screen.
    QCOMPARE(MappedTopLevelWindows(m_xvfb->display()), QList<quint32>{window});
    moveAndClose(tarvik, window, {200, 150});

    QCOMPARE(state(settings), settingsBefore);
    QCOMPARE(state(zero), zeroBefore);
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

QTEST_GUILESS_MAIN(TestSettingsEndToEnd)
#include "tst_settings_e2e.moc"
