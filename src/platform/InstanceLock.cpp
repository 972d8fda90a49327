#include "platform/InstanceLock.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

InstanceLock::InstanceLock(const QString& name)
    : InstanceLock(userRuntimeFolder(), name)
{}

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : m_fileName(folder + u'/' + name + QStringLiteral(".lock"))
    , m_handle(openLockFile(QFile::encodeName(m_fileName)))
{
    if (m_handle < 0) {
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(m_handle, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    m_prevInstance = locked != 0 && errno == EWOULDBLOCK;
}

InstanceLock::~InstanceLock()
{
    // Closing lets go of the lock. The file stays: removing it would let a copy starting
    // meanwhile lock a new file while another holds the old one.
    if (m_handle >= 0) {
        ::close(m_handle);
    }
}
