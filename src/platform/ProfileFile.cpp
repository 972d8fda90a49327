#include "platform/ProfileFile.h"

#include "platform/ProfileText.h"
#include "platform/RegularFile.h"

#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace {

// The file's text, one character per byte, and whether it could be read.
RegularFileResult readText(const QString& fileName, QString& text)
{
    QByteArray bytes;
    const RegularFileResult read = ReadRegularFile(fileName, ProfileFile::MaxFileSize, bytes);
    text = QString::fromLatin1(bytes);
    return read;
}

// Text that fits in one line of the file and in one byte per character.
bool storable(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar(0) || c.unicode() > 0xFF;
    });
}

// Names that a later read finds again.
bool usableSection(const QString& section)
{
    return !section.trimmed().isEmpty() && storable(section) && !section.contains(u']');
}

bool usableKey(const QString& key)
{
    const QString trimmed = key.trimmed();
    return !trimmed.isEmpty() && storable(key) && !key.contains(u'=') &&
           !trimmed.startsWith(u';') && !trimmed.startsWith(u'[');
}

} // namespace

namespace ProfileFile {

QString ReadString(const QString& FileName, const QString& Section, const QString& Key,
                   const QString& Default)
{
    QString text;
    std::optional<QString> value;
    if (readText(FileName, text).outcome == RegularFileResult::Outcome::Done) {
        value = ProfileText::Value(text, Section, Key);
    }
    return value.value_or(Default).left(MaxValueLength);
}

bool WriteString(const QString& FileName, const QString& Section, const QString& Key,
                 const QString& Value)
{
    return WriteStrings(FileName, Section, {{Key, Value}});
}

bool WriteStrings(const QString& FileName, const QString& Section, const QList<KeyValue>& Values)
{
    const bool usable = std::all_of(Values.cbegin(), Values.cend(), [](const KeyValue& value) {
        return usableKey(value.Key) && storable(value.Value);
    });
    if (FileName.isEmpty() || !usableSection(Section) || !usable) {
        return false;
    }
    // Only a missing file is made afresh. One that cannot be read whole is not written
    // over: its other lines would be lost, and a FIFO or device would be replaced.
    QString text;
    if (const RegularFileResult read = readText(FileName, text);
        read.outcome != RegularFileResult::Outcome::Done &&
        read.outcome != RegularFileResult::Outcome::Missing) {
        return false;
    }
    for (const KeyValue& value : Values) {
        text = ProfileText::WithValue(text, Section, value.Key, value.Value);
    }
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text.toLatin1());
    return file.commit();
}

} // namespace ProfileFile
