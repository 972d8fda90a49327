#include "platform/InstanceLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const QString LockName = QStringLiteral("Tarvik");

} // namespace

// One copy of the program at a time, and a crash never keeps the user out.
class TestInstanceLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondHolderIsRefusedUntilTheFirstGoes()
    {
        QTemporaryDir folder;
        auto first = std::make_unique<InstanceLock>(folder.path(), LockName);
        QVERIFY(!first->PrevInstance());
        {
            const InstanceLock second(folder.path(), LockName);
            QVERIFY(second.PrevInstance());
        }
        // The refused one must not have taken the first one's lock away.
        QVERIFY(QFile::exists(first->fileName()));
        {
            const InstanceLock third(folder.path(), LockName);
            QVERIFY(third.PrevInstance());
        }
        first.reset();
        QVERIFY(!QFile::exists(folder.filePath(LockName + QStringLiteral(".lock"))));
        const InstanceLock after(folder.path(), LockName);
        QVERIFY(!after.PrevInstance());
    }

    void aLongRunningHolderKeepsItsLock()
    {
        QTemporaryDir folder;
        const InstanceLock first(folder.path(), LockName);
        QVERIFY(!first.PrevInstance());
        // The program has been running for a day.
        QFile lockFile(first.fileName());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                     QFileDevice::FileModificationTime));
        lockFile.close();
        const InstanceLock second(folder.path(), LockName);
        QVERIFY(second.PrevInstance());
    }

    void lockOfAKilledProcessIsTakenOverAtOnce()
    {
        QTemporaryDir folder;
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--hold-lock"), folder.path()});
        QVERIFY(holder.waitForStarted(30000));
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += holder.readAllStandardOutput()).contains("locked"),
                                 60000);
        {
            const InstanceLock whileHeld(folder.path(), LockName);
            QVERIFY(whileHeld.PrevInstance());
        }
        holder.kill(); // SIGKILL: no chance to remove its lock file
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY2(QFile::exists(folder.filePath(LockName + QStringLiteral(".lock"))),
                 "the killed holder should have left its lock file behind");

        const InstanceLock next(folder.path(), LockName);
        QVERIFY(!next.PrevInstance());
    }

    void aFolderWithoutRoomForTheLockDoesNotKeepTheProgramFromStarting()
    {
        const InstanceLock lock(QStringLiteral("/nonexistent-tarvik-folder/sub"), LockName);
        QVERIFY(!lock.PrevInstance());
    }

    void runtimeFolderIsTheUsersOwn()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        const InstanceLock lock(LockName);
        QCOMPARE(lock.fileName(), runtime.filePath(LockName + QStringLiteral(".lock")));
        QVERIFY(QFile::exists(lock.fileName()));
        QVERIFY(!lock.PrevInstance());
    }
};

// Run with --hold-lock <folder> this program takes the lock, says so and waits to be killed.
int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        const InstanceLock lock(QString::fromLocal8Bit(argv[2]), LockName);
        if (lock.PrevInstance()) {
            return 1;
        }
        std::fputs("locked\n", stdout);
        std::fflush(stdout);
        QThread::sleep(600);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"
