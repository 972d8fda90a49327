#pragma once

#include <QList>
#include <QString>

// Single values of an initialisation file on disk (see ProfileText for its form). Every
// call goes to the file; nothing is kept in memory between calls.
namespace ProfileFile {

// The longest value a read gives; longer values, and longer defaults, are cut.
constexpr qsizetype MaxValueLength = 254;

// A settings file is a few lines; a larger file is not one, and is neither read nor written.
constexpr qint64 MaxFileSize = 1024 * 1024;

// The value of Key in Section of the file, or Default when the file, the section or the
// key is missing, or the file is not a regular file of at most MaxFileSize bytes. A key
// that is there with an empty value gives "".
QString ReadString(const QString& FileName, const QString& Section, const QString& Key,
                   const QString& Default);

// Sets Key in Section, creating the file, the section and the key as needed. The file is
// replaced as a whole only once the new text is completely written, so a failed write
// leaves the old file as it was. False when nothing was written: the folder or the file
// cannot be written, the file exists but cannot be read whole (not a regular file, larger
// than MaxFileSize), or a name or the value cannot be stored so that a read finds it again
// (a line break, a character outside Latin-1, an empty name, "]" in a section name, "="
// in a key, a key starting with ";" or "[").
[[nodiscard]] bool WriteString(const QString& FileName, const QString& Section, const QString& Key,
                               const QString& Value);

// Whether Key can be stored as a key so that a read finds it again.
bool UsableKey(const QString& Key);

// Removes Key from Section, replacing the file as WriteString does. True when the key is
// gone afterwards (also when it was never there).
[[nodiscard]] bool DeleteKey(const QString& FileName, const QString& Section, const QString& Key);

struct KeyValue {
    QString Key;
    QString Value;
};

// Sets several keys of Section as WriteString does, in one replacement of the file: all of
// them or, when any cannot be stored, none.
[[nodiscard]] bool WriteStrings(const QString& FileName, const QString& Section,
                                const QList<KeyValue>& Values);

} // namespace ProfileFile
