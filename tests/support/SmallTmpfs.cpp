#include "SmallTmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>

SmallTmpfs::SmallTmpfs(qint64 bytes, bool readOnly)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                readOnly ? MS_RDONLY : 0, options.constData()) != 0) {
        m_error = QStringLiteral("a tmpfs cannot be mounted here (%1); it needs root and a "
                                 "system that allows mounting")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallTmpfs::~SmallTmpfs()
{
    if (m_mounted) {
        // Detached, so that a file a failed test left open cannot keep it mounted.
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
}

bool SmallTmpfs::fillLeaving(qint64 room) const
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &space) != 0) {
        return false;
    }
    const qint64 free = static_cast<qint64>(space.f_bavail) * static_cast<qint64>(space.f_frsize);
    QFile filler(m_dir.filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray block(4096, 'x');
    for (qint64 written = 0; written + block.size() <= free - room; written += block.size()) {
        if (filler.write(block) != block.size()) {
            return false;
        }
    }
    return filler.flush();
}
