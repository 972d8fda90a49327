#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs of its own for one test, mounted on a temporary folder (tests run as root)
// and unmounted when the object goes: a disk that can be filled to the last byte without
// touching any real one.
class SmallTmpfs final {
public:
    // A read-only one is a folder nobody, root included, can write in.
    explicit SmallTmpfs(qint64 bytes, bool readOnly = false);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool isMounted() const { return m_mounted; }
    // Why it could not be mounted, for the test's skip message.
    const QString& error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Takes all its free space but about `room` bytes with a file of filler.
    bool fillLeaving(qint64 room) const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};
