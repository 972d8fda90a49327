#include "platform/ProfileFile.h"

#include "platform/ProfileText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace {

// The file's text, one character per byte; nullopt when it cannot be read.
std::optional<QString> readText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return QString::fromLatin1(bytes);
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
    const std::optional<QString> text = readText(FileName);
    std::optional<QString> value;
    if (text) {
        value = ProfileText::Value(*text, Section, Key);
    }
    return value.value_or(Default).left(MaxValueLength);
}

bool WriteString(const QString& FileName, const QString& Section, const QString& Key,
                 const QString& Value)
{
    if (FileName.isEmpty() || !usableSection(Section) || !usableKey(Key) || !storable(Value)) {
        return false;
    }
    QString oldText;
    if (QFileInfo::exists(FileName)) {
        // A file that is there but cannot be read is not overwritten: its other lines
        // would be lost.
        std::optional<QString> text = readText(FileName);
        if (!text) {
            return false;
        }
        oldText = std::move(*text);
    }
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(ProfileText::WithValue(oldText, Section, Key, Value).toLatin1());
    return file.commit();
}

} // namespace ProfileFile
