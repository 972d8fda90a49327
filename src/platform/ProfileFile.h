#pragma once

#include <QString>

// Single values of an initialisation file on disk (see ProfileText for its form). Every
// call goes to the file; nothing is kept in memory between calls.
namespace ProfileFile {

// The longest value a read gives; longer values, and longer defaults, are cut.
constexpr qsizetype MaxValueLength = 254;

// The value of Key in Section of the file, or Default when the file, the section or the
// key is missing. A key that is there with an empty value gives "".
QString ReadString(const QString& FileName, const QString& Section, const QString& Key,
                   const QString& Default);

// Sets Key in Section, creating the file, the section and the key as needed. The file is
// replaced as a whole only once the new text is completely written, so a failed write
// leaves the old file as it was. False when nothing was written: the folder or the file
// cannot be written, the file exists but cannot be read, or a name or the value cannot
// be stored so that a read finds it again (a line break, a character outside Latin-1, an
// empty name, "]" in a section name, "=" in a key, a key starting with ";" or "[").
[[nodiscard]] bool WriteString(const QString& FileName, const QString& Section, const QString& Key,
                               const QString& Value);

} // namespace ProfileFile
