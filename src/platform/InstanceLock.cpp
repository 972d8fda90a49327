#include "platform/InstanceLock.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString userRuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                             : runtime;
}

// The lock file, made if it is missing; a file someone else made is opened for reading,
// which is all a lock needs. Never blocks, never follows a link someone put there.
int openLockFile(const QByteArray& path)
{
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int handle = ::open(path.constData(), O_RDWR | O_CREAT | Flags, 0600);
    return handle >= 0 ? handle : ::open(path.constData(), O_RDONLY | Flags);
}

// Whether the open file is still the one of that name: a holder that ends removes it.
bool stillNamed(int handle, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(handle, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

InstanceLock::InstanceLock(const QString& name)
    : InstanceLock(userRuntimeFolder(), name)
{}

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : m_fileName(folder + u'/' + name + QStringLiteral(".lock"))
{
    const QByteArray path = QFile::encodeName(m_fileName);
    // A few tries: each one that fails found a file its holder removed meanwhile.
    for (int attempt = 0; attempt < 10; ++attempt) {
        m_handle = openLockFile(path);
        if (m_handle < 0) {
            return;
        }
        int locked = 0;
        do {
            locked = ::flock(m_handle, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            m_prevInstance = errno == EWOULDBLOCK;
            return;
        }
        if (stillNamed(m_handle, path)) {
            m_locked = true;
            return;
        }
        ::close(m_handle);
        m_handle = -1;
    }
}

InstanceLock::~InstanceLock()
{
    if (m_handle < 0) {
        return;
    }
    // Removed while still locked, so that the next copy either finds it held or finds a
    // new file; closing lets go of the lock.
    struct stat opened {};
    if (m_locked && ::fstat(m_handle, &opened) == 0 && S_ISREG(opened.st_mode)) {
        ::unlink(QFile::encodeName(m_fileName).constData());
    }
    ::close(m_handle);
}
