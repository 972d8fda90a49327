#include "app/FileLocations.h"
#include "app/Settings.h"
#include "app/basTarvik.h"
#include "app/frmUserManual.h"
#include "platform/RichTextBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the settings file and the user manual are found, for a program that runs from a
// folder of its own and for one installed under a prefix. Each case lays out its folders
// in a temporary tree.
class TestFileLocations final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void settingsFolder_data();
    void settingsFolder();
    void settingsFileCreatesTheConfigurationFolder();
    void userManualFile_data();
    void userManualFile();
    void missingManualNamesEveryFolder();

private:
    QString path(const QString& relative) const { return m_tree->filePath(relative); }
    void makeFolder(const QString& relative) const { QVERIFY(QDir().mkpath(path(relative))); }
    void writeManual(const QString& folder, const QByteArray& text) const;
    QString configFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    }

    std::unique_ptr<QTemporaryDir> m_tree;
    QString m_startFolder;
};

void TestFileLocations::initTestCase()
{
    m_startFolder = QDir::currentPath();
}

void TestFileLocations::init()
{
    basTarvik = {};
    m_tree = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tree->isValid());
    // The user's configuration folder, inside the tree and not there yet.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u"config"_s)));
    makeFolder(u"start"_s);
    QVERIFY(QDir::setCurrent(path(u"start"_s)));
}

void TestFileLocations::cleanup()
{
    QVERIFY(QDir::setCurrent(m_startFolder));
    m_tree.reset();
}

void TestFileLocations::writeManual(const QString& folder, const QByteArray& text) const
{
    QFile file(QDir(path(folder)).filePath(UserManualName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 " + text + "}");
}

void TestFileLocations::settingsFolder_data()
{
    QTest::addColumn<QStringList>("folders"); // made in the tree
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<bool>("besideTheProgram"); // else in the configuration folder

    QTest::newRow("a folder of its own") << QStringList{u"portable"_s} << u"portable"_s << true;
    QTest::newRow("installed under a prefix")
        << QStringList{u"usr/bin"_s, u"usr/share/tarvik"_s} << u"usr/bin"_s << false;
    QTest::newRow("a bin folder without the installed data")
        << QStringList{u"usr/bin"_s, u"usr/share"_s} << u"usr/bin"_s << true;
    // A folder that is not there cannot be written, not even by root.
    QTest::newRow("a folder that cannot be written") << QStringList{} << u"gone/bin"_s << false;
}

void TestFileLocations::settingsFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executableFolder);
    QFETCH(bool, besideTheProgram);
    for (const QString& folder : folders) {
        makeFolder(folder);
    }
    QCOMPARE(SettingsFolder(path(executableFolder)),
             besideTheProgram ? path(executableFolder) : configFolder());
}

// The configuration folder is made with the settings file's first write.
void TestFileLocations::settingsFileCreatesTheConfigurationFolder()
{
    makeFolder(u"usr/bin"_s);
    makeFolder(u"usr/share/tarvik"_s);
    const QString program = path(u"usr/bin"_s);
    InitSettingsPath(program, SettingsFolder(program));
    QCOMPARE(basTarvik.AppPath, program + u'/');
    QCOMPARE(basTarvik.IniFile, configFolder() + u"/Tarvik.ini"_s);
    QVERIFY(!QFileInfo::exists(configFolder()));

    WriteIni(basTarvik.IniFile, u"Startup"_s, u"ShowSplashScreen"_s, u"0"_s);
    QCOMPARE(ReadIni(basTarvik.IniFile, u"Startup"_s, u"ShowSplashScreen"_s, u"1"_s), u"0"_s);
    QVERIFY(QFileInfo(basTarvik.IniFile).isFile());
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestFileLocations::userManualFile_data()
{
    QTest::addColumn<QStringList>("manuals"); // folders of the tree that hold a manual
    QTest::addColumn<QString>("found");       // empty: the bare name

    const QStringList all = {u"start"_s, u"usr/bin"_s, u"usr/share/tarvik"_s};
    QTest::newRow("in the folder it was started in") << all << u"start"_s;
    QTest::newRow("beside the program")
        << QStringList{u"usr/bin"_s, u"usr/share/tarvik"_s} << u"usr/bin"_s;
    QTest::newRow("installed") << QStringList{u"usr/share/tarvik"_s} << u"usr/share/tarvik"_s;
    QTest::newRow("nowhere") << QStringList() << QString();
}

void TestFileLocations::userManualFile()
{
    QFETCH(QStringList, manuals);
    QFETCH(QString, found);
    makeFolder(u"usr/bin"_s);
    makeFolder(u"usr/share/tarvik"_s);
    for (const QString& folder : manuals) {
        writeManual(folder, folder.toUtf8());
    }
    QCOMPARE(UserManualFile(path(u"usr/bin"_s)),
             found.isEmpty() ? UserManualName : QDir(path(found)).filePath(UserManualName));
}

// With no manual anywhere the window says where it looked: the folder the program was
// started in, beside the program, and the installed data folder.
void TestFileLocations::missingManualNamesEveryFolder()
{
    QWidget owner;
    frmUserManual& window = ShowUserManual(owner);
    const QString shown = window.rtbUserManual->document()->toPlainText();
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {QDir::currentPath(), program, QDir::cleanPath(program + u"/../share/tarvik"_s)}) {
        QVERIFY2(shown.contains(u'"' + QDir::toNativeSeparators(folder) + u'"'), qPrintable(shown));
    }
}

QTEST_MAIN(TestFileLocations)
#include "tst_filelocations.moc"
