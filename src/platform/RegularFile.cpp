#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = RegularFileResult::Outcome;

// The translation context of the messages here.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};

RegularFileResult notRegular()
{
    return {Outcome::NotRegular, Text::tr("it is not a regular file")};
}

RegularFileResult tooLarge(qint64 maxSize)
{
    return {Outcome::TooLarge,
            Text::tr("the file is larger than %1 MB").arg(maxSize / (1024 * 1024))};
}

} // namespace

RegularFileResult OpenRegularFile(const QString& fileName, qint64 maxSize, QFile& file)
{
    // Looked at before opening: opening a device can do things of its own.
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists()) {
        return {Outcome::Missing, Text::tr("there is no such file")};
    }
    if (!info.isFile()) {
        return notRegular();
    }
    // And again once open, since something else may have taken its name meanwhile; opened
    // without blocking, so that a FIFO put there cannot hold the program.
    const int handle =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        return {Outcome::Unreadable, QString::fromLocal8Bit(std::strerror(errno))};
    }
    struct stat opened {};
    RegularFileResult result;
    if (::fstat(handle, &opened) != 0) {
        result = {Outcome::Unreadable, QString::fromLocal8Bit(std::strerror(errno))};
    } else if (!S_ISREG(opened.st_mode)) {
        result = notRegular();
    } else if (opened.st_size > maxSize) {
        result = tooLarge(maxSize);
    } else if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        result = {Outcome::Unreadable, file.errorString()};
    } else {
        return {};
    }
    ::close(handle);
    return result;
}

RegularFileResult ReadRegularFile(const QString& fileName, qint64 maxSize, QByteArray& bytes)
{
    bytes.clear();
    QFile file;
    if (RegularFileResult opened = OpenRegularFile(fileName, maxSize, file);
        opened.outcome != Outcome::Done) {
        return opened;
    }
    // One byte more than allowed tells a file that grew past the limit since it was opened.
    bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return {Outcome::Unreadable, file.errorString()};
    }
    if (bytes.size() > maxSize) {
        bytes.clear();
        return tooLarge(maxSize);
    }
    return {};
}
