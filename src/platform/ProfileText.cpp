#include "platform/ProfileText.h"

#include <vector>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// One line of the text: its content without the line break, and where the next line
// starts (after the break, if there is one).
struct Line {
    qsizetype start = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

// A line ends in CR LF, LF or CR alone: files edited on every kind of system are read.
std::vector<Line> splitLines(QStringView text)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype lineBreak = start;
        while (lineBreak < text.size() && text[lineBreak] != u'\r' && text[lineBreak] != u'\n') {
            ++lineBreak;
        }
        Line line;
        line.start = start;
        line.contentEnd = lineBreak;
        line.end = lineBreak;
        if (lineBreak < text.size()) {
            const bool crLf = text[lineBreak] == u'\r' && lineBreak + 1 < text.size() &&
                              text[lineBreak + 1] == u'\n';
            line.end += crLf ? 2 : 1;
        }
        lines.push_back(line);
        start = line.end;
    }
    return lines;
}

QStringView contentOf(QStringView text, const Line& line)
{
    return text.sliced(line.start, line.contentEnd - line.start).trimmed();
}

// The name of a section header line, or nullopt for any other line.
std::optional<QStringView> sectionName(QStringView content)
{
    if (!content.startsWith(u'[')) {
        return std::nullopt;
    }
    const qsizetype close = content.indexOf(u']');
    if (close < 0) {
        return std::nullopt;
    }
    return content.sliced(1, close - 1).trimmed();
}

struct Setting {
    QStringView key;
    QStringView value;
};

// The key and value of a setting line, or nullopt for a comment or any other line.
std::optional<Setting> settingOf(QStringView content)
{
    const qsizetype equals = content.indexOf(u'=');
    if (equals < 0 || content.startsWith(u';') || sectionName(content)) {
        return std::nullopt;
    }
    return Setting{content.first(equals).trimmed(), content.sliced(equals + 1).trimmed()};
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section and one of its keys stand, as line indexes.
struct Place {
    std::optional<std::size_t> header;
    std::optional<std::size_t> lastFilledLine; // last non-blank line of the section
    std::optional<std::size_t> keyLine;
};

Place find(QStringView text, const std::vector<Line>& lines, QStringView section, QStringView key)
{
    Place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QStringView content = contentOf(text, lines[i]);
        if (const auto name = sectionName(content)) {
            if (place.header) {
                break; // the end of the first matching section
            }
            if (sameName(*name, section)) {
                place.header = place.lastFilledLine = i;
            }
            continue;
        }
        if (!place.header || content.isEmpty()) {
            continue;
        }
        place.lastFilledLine = i;
        if (!place.keyLine) {
            if (const auto setting = settingOf(content); setting && sameName(setting->key, key)) {
                place.keyLine = i;
            }
        }
    }
    return place;
}

} // namespace

namespace ProfileText {

std::optional<QString> Value(QStringView Text, QStringView Section, QStringView Key)
{
    const std::vector<Line> lines = splitLines(Text);
    const Place place = find(Text, lines, Section, Key);
    if (!place.keyLine) {
        return std::nullopt;
    }
    return settingOf(contentOf(Text, lines[*place.keyLine]))->value.toString();
}

QString WithValue(QStringView Text, QStringView Section, QStringView Key, QStringView Value)
{
    const std::vector<Line> lines = splitLines(Text);
    const Place place = find(Text, lines, Section, Key);

    if (place.keyLine) {
        const Line& line = lines[*place.keyLine];
        // The key keeps the spelling it has in the file.
        const QStringView keyInFile = settingOf(contentOf(Text, line))->key;
        return Text.first(line.start) + keyInFile + u'=' + Value + LineBreak +
               Text.sliced(line.end);
    }

    const QString newSetting = Key + u'=' + Value + LineBreak;
    if (place.header) {
        const Line& last = lines[*place.lastFilledLine];
        const QStringView before = Text.first(last.end);
        const QString lastBreak = last.contentEnd == last.end ? LineBreak : QString();
        return before + lastBreak + newSetting + Text.sliced(last.end);
    }

    QString result = Text.toString();
    if (!lines.empty()) {
        if (lines.back().contentEnd == lines.back().end) {
            result += LineBreak;
        }
        // A blank line keeps the new section apart from the one before it.
        if (!contentOf(Text, lines.back()).isEmpty()) {
            result += LineBreak;
        }
    }
    return result + u'[' + Section + u']' + LineBreak + newSetting;
}

QString WithoutKey(QStringView Text, QStringView Section, QStringView Key)
{
    const std::vector<Line> lines = splitLines(Text);
    const Place place = find(Text, lines, Section, Key);
    if (!place.keyLine) {
        return Text.toString();
    }
    const Line& line = lines[*place.keyLine];
    return Text.first(line.start) + Text.sliced(line.end);
}

} // namespace ProfileText
