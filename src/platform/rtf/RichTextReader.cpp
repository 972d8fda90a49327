#include "platform/rtf/RichTextReader.h"

#include "platform/rtf/CodePage1252.h"
#include "platform/rtf/RtfControlWords.h"
#include "platform/rtf/RtfTokenizer.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using namespace RichTextLimits;

// What a page of a manual can show: letters up to 144 points, indents up to 2 inches on a
// side (so that lines keep some room), up to an inch of space around a paragraph.
constexpr int MaxIndentTwips = 2880;
constexpr int MaxSpacingTwips = 1440;
constexpr int MinFontHalfPoints = 2;
constexpr int MaxFontHalfPoints = 288;
constexpr int DefaultFontHalfPoints = 24;
constexpr int MaxUnicodeSkip = 255;
constexpr char16_t ReplacementCharacter = u'\uFFFD';
constexpr char16_t ZeroWidthSpace = u'\u200B';

// The translation context of the messages here.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RichTextReader)
};

enum class Destination : std::uint8_t { Text, FontTable, ColorTable, Skipped };

struct CharacterState {
    int font = -1; // -1: the document's default font
    int halfPoints = DefaultFontHalfPoints;
    unsigned toggles = 0; // RtfToggle bits
    int verticalAlign = 0;
    int color = 0;
    bool operator==(const CharacterState&) const = default;
};

struct ParagraphState {
    int alignment = 0;
    std::array<int, 5> lengths{}; // twips, indexed by RtfLength
};

// What a group inherits from the one around it and gives back when it ends.
struct GroupState {
    Destination destination = Destination::Text;
    CharacterState character;
    ParagraphState paragraph;
    int unicodeSkip = 1;
};

class Reader final {
public:
    Reader(QTextDocument& document, double twipsPerPixel);

    RichTextReadResult read(QByteArrayView rtf);

private:
    void token(const RtfTokenizer::Token& token);
    bool skipFallback(const RtfTokenizer::Token& token);
    void groupStart();
    void groupEnd();
    void controlWord(const RtfControlWord& word, const RtfTokenizer::Token& token);
    void setLength(RtfLength which, int twips);
    void unicode(int number);
    void character(char16_t c);
    void put(char16_t c);
    void putText(char16_t c);
    void append(char16_t c);
    void endParagraph();
    void flush();
    void finish(const GroupState& group);
    void stop(const QString& why);

    QTextCharFormat charFormat(const CharacterState& state) const;
    QTextBlockFormat blockFormat(const ParagraphState& state) const;
    GroupState& group() { return m_groups.back(); }

    QTextCursor m_cursor;
    double m_twipsPerPixel;

    std::vector<GroupState> m_groups;
    bool m_finished = false;
    QString m_stopReason;

    QString m_pending;
    CharacterState m_pendingState;
    qsizetype m_textLength = 0;
    int m_paragraphs = 0;
    int m_runs = 0;
    int m_paragraphLength = 0; // characters of the paragraph being read
    int m_paragraphRuns = 0;   // its changes of format
    int m_wordLength = 0;      // characters since the last break opportunity
    int m_fallbackToSkip = 0;
    char16_t m_highSurrogate = 0;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = 0;
    QString m_fontName;

    std::vector<QColor> m_colors;
    std::array<int, 3> m_colorComponents{};
    bool m_colorGiven = false;
};

Reader::Reader(QTextDocument& document, double twipsPerPixel)
    : m_cursor(&document)
    , m_twipsPerPixel(twipsPerPixel > 0 ? twipsPerPixel : 15.0)
{}

bool startsLikeRichText(QByteArrayView rtf)
{
    qsizetype start = 0;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n')) {
        ++start;
    }
    return rtf.sliced(start).startsWith("{\\rtf");
}

RichTextReadResult Reader::read(QByteArrayView rtf)
{
    if (!startsLikeRichText(rtf)) {
        return {RichTextReadResult::Outcome::NotRichText, Text::tr("it is not a rich-text file")};
    }
    // One edit for the whole document: outside an edit, every insertion lays out its
    // paragraph again, which makes long paragraphs of many formats quadratic.
    m_cursor.beginEditBlock();
    const auto endEdit = qScopeGuard([this] { m_cursor.endEditBlock(); });
    RtfTokenizer tokenizer(rtf);
    while (!m_finished && m_stopReason.isEmpty()) {
        const RtfTokenizer::Token next = tokenizer.next();
        if (next.kind == RtfTokenizer::Kind::End) {
            // The input ran out before the document's last group was closed.
            stop(Text::tr("the file is cut short"));
            break;
        }
        token(next);
    }
    if (m_finished) {
        return {};
    }
    if (!m_groups.empty()) {
        finish(m_groups.back());
    }
    return {RichTextReadResult::Outcome::Partial, m_stopReason};
}

void Reader::stop(const QString& why)
{
    if (m_stopReason.isEmpty()) {
        m_stopReason = why;
    }
}

void Reader::token(const RtfTokenizer::Token& token)
{
    using Kind = RtfTokenizer::Kind;
    if (token.kind == Kind::GroupStart) {
        groupStart();
        return;
    }
    if (token.kind == Kind::GroupEnd) {
        groupEnd();
        return;
    }
    if (m_groups.empty() || skipFallback(token)) {
        return;
    }
    switch (token.kind) {
    case Kind::ControlWord:
    case Kind::ControlSymbol:
        if (const RtfControlWord* word = FindRtfControlWord(token.name)) {
            controlWord(*word, token);
        }
        break;
    case Kind::HexCharacter:
        character(FromCodePage1252(token.byte).unicode());
        break;
    case Kind::Text:
        for (const char byte : token.text) {
            if (!m_stopReason.isEmpty()) {
                break;
            }
            character(FromCodePage1252(static_cast<unsigned char>(byte)).unicode());
        }
        break;
    default:
        break;
    }
}

// After a Unicode character come the characters a reader without Unicode shows instead;
// each text byte, \'hh, control word or binary block counts as one.
bool Reader::skipFallback(const RtfTokenizer::Token& token)
{
    if (m_fallbackToSkip <= 0) {
        return false;
    }
    if (token.kind == RtfTokenizer::Kind::Text) {
        const qsizetype skipped = std::min<qsizetype>(m_fallbackToSkip, token.text.size());
        m_fallbackToSkip -= static_cast<int>(skipped);
        RtfTokenizer::Token rest = token;
        rest.text = token.text.sliced(skipped);
        if (!rest.text.isEmpty()) {
            this->token(rest);
        }
        return true;
    }
    --m_fallbackToSkip;
    return true;
}

void Reader::groupStart()
{
    m_fallbackToSkip = 0;
    if (m_groups.empty()) {
        m_groups.emplace_back();
        return;
    }
    if (static_cast<int>(m_groups.size()) >= MaxGroupDepth) {
        stop(Text::tr("its groups are nested more than %1 deep").arg(MaxGroupDepth));
        return;
    }
    m_groups.push_back(m_groups.back());
}

void Reader::groupEnd()
{
    m_fallbackToSkip = 0;
    if (m_groups.empty()) {
        return;
    }
    const GroupState closing = m_groups.back();
    m_groups.pop_back();
    if (m_groups.empty()) {
        // The document ends with its outermost group; anything after it is not read.
        finish(closing);
        m_finished = m_stopReason.isEmpty();
    }
}

void Reader::controlWord(const RtfControlWord& word, const RtfTokenizer::Token& token)
{
    GroupState& state = group();
    const int parameter = token.parameter;
    const bool on = !token.hasParameter || parameter != 0;
    switch (word.action) {
    case RtfAction::SkipGroup:
        state.destination = Destination::Skipped;
        break;
    case RtfAction::FontTable:
        if (state.destination == Destination::Text) {
            state.destination = Destination::FontTable;
        }
        break;
    case RtfAction::ColorTable:
        if (state.destination == Destination::Text) {
            state.destination = Destination::ColorTable;
        }
        break;
    case RtfAction::Character:
        character(word.value);
        break;
    case RtfAction::ParagraphEnd:
        if (state.destination == Destination::Text) {
            endParagraph();
        }
        break;
    case RtfAction::Unicode:
        unicode(parameter);
        m_fallbackToSkip = state.unicodeSkip;
        break;
    case RtfAction::UnicodeSkip:
        state.unicodeSkip = token.hasParameter ? std::clamp(parameter, 0, MaxUnicodeSkip) : 1;
        break;
    case RtfAction::Plain:
        state.character = CharacterState{};
        break;
    case RtfAction::Toggle:
        state.character.toggles = on ? state.character.toggles | word.value
                                     : state.character.toggles & ~unsigned{word.value};
        break;
    case RtfAction::UnderlineOff:
        state.character.toggles &= ~unsigned{RtfToggle::Underline};
        break;
    case RtfAction::VerticalAlign:
        state.character.verticalAlign = word.value;
        break;
    case RtfAction::Font:
        if (state.destination == Destination::FontTable) {
            m_fontNumber = parameter;
        } else if (token.hasParameter) {
            state.character.font = parameter;
        }
        break;
    case RtfAction::FontSize:
        state.character.halfPoints =
            token.hasParameter ? std::clamp(parameter, MinFontHalfPoints, MaxFontHalfPoints)
                               : DefaultFontHalfPoints;
        break;
    case RtfAction::ForeColor:
        state.character.color = std::clamp(parameter, 0, MaxColors);
        break;
    case RtfAction::DefaultFont:
        m_defaultFont = parameter;
        break;
    case RtfAction::ParagraphDefault:
        state.paragraph = ParagraphState{};
        break;
    case RtfAction::Align:
        state.paragraph.alignment = word.value;
        break;
    case RtfAction::ParagraphLength:
        setLength(static_cast<RtfLength>(word.value), parameter);
        break;
    case RtfAction::ColorComponent:
        m_colorComponents[word.value] = std::clamp(parameter, 0, 255);
        m_colorGiven = true;
        break;
    }
}

void Reader::setLength(RtfLength which, int twips)
{
    const bool spacing = which == RtfLength::SpaceBefore || which == RtfLength::SpaceAfter;
    const int most = spacing ? MaxSpacingTwips : MaxIndentTwips;
    // Only the first line may reach left of the paragraph; the others stay in the box.
    const int least = which == RtfLength::FirstLineIndent ? -most : 0;
    group().paragraph.lengths[which] = std::clamp(twips, least, most);
}

void Reader::unicode(int number)
{
    // Numbers above 32767 are written negative.
    const int code = number < 0 ? number + 65536 : number;
    character(code >= 0 && code <= 0xFFFF ? static_cast<char16_t>(code) : ReplacementCharacter);
}

// Characters beyond the 16-bit range come as two halves; a half without its partner
// shows as the replacement character.
void Reader::character(char16_t c)
{
    if (QChar::isHighSurrogate(c)) {
        if (m_highSurrogate != 0) {
            put(ReplacementCharacter);
        }
        m_highSurrogate = c;
        return;
    }
    if (QChar::isLowSurrogate(c)) {
        if (m_highSurrogate == 0) {
            put(ReplacementCharacter);
            return;
        }
        if (group().destination == Destination::Text && m_textLength + 2 > MaxTextLength) {
            stop(Text::tr("it holds more than %1 characters").arg(MaxTextLength));
            return;
        }
        put(std::exchange(m_highSurrogate, 0));
        put(c);
        return;
    }
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        put(ReplacementCharacter);
    }
    put(c);
}

void Reader::put(char16_t c)
{
    switch (group().destination) {
    case Destination::Text:
        putText(c);
        break;
    case Destination::FontTable:
        if (c == u';') {
            if (m_fonts.size() < MaxFonts || m_fonts.contains(m_fontNumber)) {
                m_fonts.insert(m_fontNumber, m_fontName.trimmed());
            }
            m_fontName.clear();
        } else if (m_fontName.size() < MaxFontNameLength) {
            m_fontName += QChar(c);
        }
        break;
    case Destination::ColorTable:
        if (c == u';') {
            if (static_cast<int>(m_colors.size()) < MaxColors) {
                // An entry without components is the automatic colour.
                m_colors.push_back(m_colorGiven ? QColor(m_colorComponents[0], m_colorComponents[1],
                                                         m_colorComponents[2])
                                                : QColor());
            }
            m_colorComponents = {};
            m_colorGiven = false;
        }
        break;
    case Destination::Skipped:
        break;
    }
}

void Reader::putText(char16_t c)
{
    // Characters with a structural meaning in a QTextDocument, and control characters,
    // must not come in as text.
    switch (c) {
    case u'\u2029':
        c = u'\u2028';
        break;
    case u'\uFDD0':
    case u'\uFDD1':
    case u'\uFFFC':
    case u'\uFFFE':
    case u'\uFFFF':
        c = ReplacementCharacter;
        break;
    default:
        if (c < 0x20 && c != u'\t') {
            return;
        }
        break;
    }
    const bool newRun = m_pending.isEmpty() || !(group().character == m_pendingState);
    const int runs = m_paragraphRuns + (m_pending.isEmpty() ? 0 : 1);
    if (m_paragraphLength >= MaxParagraphLength || (newRun && runs >= MaxParagraphRuns)) {
        endParagraph();
    }
    if (m_wordLength >= MaxWordLength) {
        append(ZeroWidthSpace);
    }
    append(c);
}

void Reader::append(char16_t c)
{
    if (!m_stopReason.isEmpty()) {
        return;
    }
    if (m_textLength >= MaxTextLength) {
        stop(Text::tr("it holds more than %1 characters").arg(MaxTextLength));
        return;
    }
    const CharacterState& state = group().character;
    if (!m_pending.isEmpty() && !(state == m_pendingState)) {
        flush();
    }
    m_pendingState = state;
    m_pending += QChar(c);
    ++m_textLength;
    ++m_paragraphLength;
    const bool breakOpportunity =
        c == u' ' || c == u'\t' || c == u'-' || c == u'\u2028' || c == ZeroWidthSpace;
    m_wordLength = breakOpportunity ? 0 : m_wordLength + 1;
}

void Reader::flush()
{
    if (m_pending.isEmpty()) {
        return;
    }
    if (++m_runs > MaxTextRuns) {
        stop(Text::tr("its format changes more than %1 times").arg(MaxTextRuns));
        m_pending.clear();
        return;
    }
    ++m_paragraphRuns;
    m_cursor.insertText(m_pending, charFormat(m_pendingState));
    m_pending.clear();
}

void Reader::endParagraph()
{
    flush();
    if (m_textLength >= MaxTextLength) {
        stop(Text::tr("it holds more than %1 characters").arg(MaxTextLength));
        return;
    }
    if (++m_paragraphs > MaxParagraphs) {
        stop(Text::tr("it has more than %1 paragraphs").arg(MaxParagraphs));
        return;
    }
    m_cursor.setBlockFormat(blockFormat(group().paragraph));
    m_cursor.setBlockCharFormat(charFormat(group().character));
    m_cursor.insertBlock();
    ++m_textLength;
    m_paragraphLength = m_paragraphRuns = m_wordLength = 0;
}

void Reader::finish(const GroupState& group)
{
    flush();
    // The last paragraph takes the formatting in force where the text ends.
    m_cursor.setBlockFormat(blockFormat(group.paragraph));
    m_cursor.setBlockCharFormat(charFormat(group.character));
}

QTextCharFormat Reader::charFormat(const CharacterState& state) const
{
    QTextCharFormat format;
    const auto font = m_fonts.constFind(state.font >= 0 ? state.font : m_defaultFont);
    if (font != m_fonts.constEnd() && !font->isEmpty()) {
        format.setFontFamilies(QStringList{*font});
    }
    format.setFontPointSize(state.halfPoints / 2.0);
    if ((state.toggles & RtfToggle::Bold) != 0) {
        format.setFontWeight(QFont::Bold);
    }
    if ((state.toggles & RtfToggle::Italic) != 0) {
        format.setFontItalic(true);
    }
    if ((state.toggles & RtfToggle::Underline) != 0) {
        format.setFontUnderline(true);
    }
    if ((state.toggles & RtfToggle::Strike) != 0) {
        format.setFontStrikeOut(true);
    }
    if (state.verticalAlign == 1) {
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (state.verticalAlign == 2) {
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    }
    if (state.color >= 0 && state.color < static_cast<int>(m_colors.size()) &&
        m_colors[static_cast<std::size_t>(state.color)].isValid()) {
        format.setForeground(m_colors[static_cast<std::size_t>(state.color)]);
    }
    return format;
}

QTextBlockFormat Reader::blockFormat(const ParagraphState& state) const
{
    static constexpr std::array<Qt::AlignmentFlag, 4> Alignments{Qt::AlignLeft, Qt::AlignHCenter,
                                                                 Qt::AlignRight, Qt::AlignJustify};
    QTextBlockFormat format;
    format.setAlignment(Alignments[static_cast<std::size_t>(state.alignment) % Alignments.size()]);
    const auto pixels = [this, &state](RtfLength which) {
        return state.lengths[which] / m_twipsPerPixel;
    };
    format.setLeftMargin(pixels(RtfLength::LeftIndent));
    format.setRightMargin(pixels(RtfLength::RightIndent));
    format.setTextIndent(pixels(RtfLength::FirstLineIndent));
    format.setTopMargin(pixels(RtfLength::SpaceBefore));
    format.setBottomMargin(pixels(RtfLength::SpaceAfter));
    return format;
}

// Lays the document out at the width, paragraph by paragraph, and cuts it before the
// first paragraph that ends lower than MaxLaidOutHeight. The document keeps its page size.
bool fitHeight(QTextDocument& document, double layoutWidth)
{
    const QSizeF pageSize = document.pageSize();
    document.setTextWidth(layoutWidth);
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    QTextBlock block = document.firstBlock();
    // Each call lays out only as far as the paragraph asked for.
    while (block.isValid() && layout->blockBoundingRect(block).bottom() <= MaxLaidOutHeight) {
        block = block.next();
    }
    const bool fits = !block.isValid();
    if (!fits) {
        QTextCursor cut(&document);
        // In one edit: a cursor moved outside one asks the layout where it stands, which
        // lays out all of the text up to there.
        cut.beginEditBlock();
        // From the end of the paragraph before, so that no empty paragraph is left.
        cut.setPosition(std::max(0, block.position() - 1));
        cut.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.endEditBlock();
    }
    document.setPageSize(pageSize);
    return fits;
}

} // namespace

RichTextReadResult ReadRichText(QByteArrayView rtf, QTextDocument& document, double twipsPerPixel,
                                double layoutWidth)
{
    const bool undoRedo = document.isUndoRedoEnabled();
    document.clear();
    // Nothing read is ever undone; an undo stack would double the memory.
    document.setUndoRedoEnabled(false);
    Reader reader(document, twipsPerPixel);
    RichTextReadResult result = reader.read(rtf);
    if (result.outcome != RichTextReadResult::Outcome::NotRichText &&
        !fitHeight(document, layoutWidth) && result.problem.isEmpty()) {
        result = {RichTextReadResult::Outcome::Partial, Text::tr("it is too long to show")};
    }
    document.setUndoRedoEnabled(undoRedo);
    return result;
}
