#include "platform/InstanceLock.h"

#include <QStandardPaths>

namespace {

QString userRuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                             : runtime;
}

} // namespace

InstanceLock::InstanceLock(const QString& name)
    : InstanceLock(userRuntimeFolder(), name)
{}

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : m_lock(folder + u'/' + name + QStringLiteral(".lock"))
{
    // Staleness is judged only by whether the holder's process still runs: the default
    // age limit would hand the lock of a program running for more than half a minute to
    // the next copy.
    m_lock.setStaleLockTime(0);
    m_lock.tryLock(0);
}
