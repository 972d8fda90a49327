#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens and reads files that must be plain files, such as settings or a manual. Only a
// regular file is opened (a symbolic link is followed to one): a FIFO, device, socket or
// folder of that name is never opened in a way that could block or read without end, and
// a file larger than the limit is not read at all.
struct RegularFileResult {
    enum class Outcome {
        Done,
        Missing,    // nothing of that name
        NotRegular, // a FIFO, device, socket or folder
        TooLarge,   // larger than the limit
        Unreadable, // there, but it cannot be opened or read
    };
    Outcome outcome = Outcome::Done;
    // Why it was not opened or read, in words for the user; empty when it was.
    QString problem;
};

// Opens the file for reading into `file`.
RegularFileResult OpenRegularFile(const QString& fileName, qint64 maxSize, QFile& file);

// Reads the whole file into `bytes`.
RegularFileResult ReadRegularFile(const QString& fileName, qint64 maxSize, QByteArray& bytes);
