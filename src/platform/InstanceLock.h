#pragma once

#include <QLockFile>
#include <QString>

// Tells whether another copy of the program was already running when this one started.
// The first copy holds a lock file in the user's runtime folder for as long as it runs.
// The file records the holder's process; a file whose process has gone (a crash, a kill)
// is taken over at once, so it never keeps the user out. When the lock file cannot be
// made at all (no writable folder), the program runs rather than refuse to start.
class InstanceLock final {
public:
    // Takes the lock "<name>.lock" in the user's runtime folder.
    explicit InstanceLock(const QString& name);
    // Takes the lock in the given folder.
    InstanceLock(const QString& folder, const QString& name);
    Q_DISABLE_COPY_MOVE(InstanceLock)

    bool PrevInstance() const { return m_lock.error() == QLockFile::LockFailedError; }
    QString fileName() const { return m_lock.fileName(); }

private:
    QLockFile m_lock;
};
