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

// Replaces the file with `change` applied to its text. Only a missing file is made
// afresh. One that cannot be read whole is not written over: its other lines would be
// lost, and a FIFO or device would be replaced.
template <typename Change>
bool changeFile(const QString& fileName, Change change)
{
    QString text;
    if (const RegularFileResult read = readText(fileName, text);
        read.outcome != RegularFileResult::Outcome::Done &&
        read.outcome != RegularFileResult::Outcome::Missing) {
        return false;
    }
    text = change(text);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text.toLatin1());
    return file.commit();
}

} // namespace

namespace ProfileFile {

bool UsableKey(const QString& Key)
{
    const QString trimmed = Key.trimmed();
    return !trimmed.isEmpty() && storable(Key) && !Key.contains(u'=') &&
           !trimmed.startsWith(u';') && !trimmed.startsWith(u'[');
}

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
        return UsableKey(value.Key) && storable(value.Value);
    });
    if (FileName.isEmpty() || !usableSection(Section) || !usable) {
        return false;
    }
    return changeFile(FileName, [&](QString text) {
        for (const KeyValue& value : Values) {
            text = ProfileText::WithValue(text, Section, value.Key, value.Value);
        }
        return text;
    });
}

bool DeleteKey(const QString& FileName, const QString& Section, const QString& Key)
{
    if (FileName.isEmpty() || !usableSection(Section) || !UsableKey(Key)) {
        return false;
    }
    QString text;
    if (readText(FileName, text).outcome == RegularFileResult::Outcome::Missing ||
        !ProfileText::Value(text, Section, Key)) {
        return true;
    }
    return changeFile(FileName, [&](const QString& before) {
        return ProfileText::WithoutKey(before, Section, Key);
    });
}

} // namespace ProfileFile
