#include "platform/rtf/RichTextReader.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

using namespace Qt::StringLiterals;

using Outcome = RichTextReadResult::Outcome;

namespace {

constexpr double TwipsPerPixel = 15.0;
// The manual window's text width in pixels at 15 twips per pixel.
constexpr double TextWidth = 560;

struct Read {
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    RichTextReadResult result;
};

Read read(const QByteArray& rtf)
{
    Read r;
    r.result = ReadRichText(rtf, *r.document, TwipsPerPixel, TextWidth);
    return r;
}

// The document's characters with paragraph ends as U+2029, nothing replaced.
QString rawText(const QTextDocument& document)
{
    return document.toRawText();
}

// The format of the character at index (counted in the raw text).
QTextCharFormat formatAt(QTextDocument& document, int index)
{
    QTextCursor cursor(&document);
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

QByteArray repeated(const QByteArray& piece, qsizetype times)
{
    return piece.repeated(times);
}

} // namespace

class tst_RichTextReader final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void characterFormats_data();
    void characterFormats();
    void characters_data();
    void characters();
    void skippedDestinations_data();
    void skippedDestinations();
    void paragraphFormats();
    void paragraphFormatsFollowGroups();
    void brokenInput_data();
    void brokenInput();
    void hugeNumbersAreClamped();
    void layoutStaysBounded_data();
    void layoutStaysBounded();
    void replacesEarlierContent();
};

void tst_RichTextReader::characterFormats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("color"); // empty: the default colour

    const QByteArray tables = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
                              R"({\f1\froman{\*\panose 02020603050405020304} Times New Roman;}})"
                              R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})";
    // clang-format off
    QTest::newRow("bold in a group") << QByteArray(R"({\rtf1 a{\b b}c})") << u"abc"_s << 1 << true << false << false << 12.0 << u""_s << u""_s;
    QTest::newRow("bold ends with its group") << QByteArray(R"({\rtf1 a{\b b}c})") << u"abc"_s << 2 << false << false << false << 12.0 << u""_s << u""_s;
    QTest::newRow("bold off by b0") << QByteArray(R"({\rtf1 \b a\b0 b})") << u"ab"_s << 1 << false << false << false << 12.0 << u""_s << u""_s;
    QTest::newRow("italic") << QByteArray(R"({\rtf1 \i a})") << u"a"_s << 0 << false << true << false << 12.0 << u""_s << u""_s;
    QTest::newRow("underline") << QByteArray(R"({\rtf1 \ul a\ulnone b})") << u"ab"_s << 0 << false << false << true << 12.0 << u""_s << u""_s;
    QTest::newRow("underline none") << QByteArray(R"({\rtf1 \ul a\ulnone b})") << u"ab"_s << 1 << false << false << false << 12.0 << u""_s << u""_s;
    QTest::newRow("size in half points") << QByteArray(R"({\rtf1 \fs40 big})") << u"big"_s << 0 << false << false << false << 20.0 << u""_s << u""_s;
    QTest::newRow("plain resets") << QByteArray(R"({\rtf1 \b\i\ul\fs40 a\plain b})") << u"ab"_s << 1 << false << false << false << 12.0 << u""_s << u""_s;
    QTest::newRow("default font") << QByteArray(tables + "x}") << u"x"_s << 0 << false << false << false << 12.0 << u"Arial"_s << u""_s;
    QTest::newRow("font by number") << QByteArray(tables + R"(\f1 x})") << u"x"_s << 0 << false << false << false << 12.0 << u"Times New Roman"_s << u""_s;
    QTest::newRow("colour from the table") << QByteArray(tables + R"(\cf2 x})") << u"x"_s << 0 << false << false << false << 12.0 << u"Arial"_s << u"#008000"_s;
    QTest::newRow("automatic colour") << QByteArray(tables + R"(\cf1 r\cf0 x})") << u"rx"_s << 1 << false << false << false << 12.0 << u"Arial"_s << u""_s;
    QTest::newRow("colour out of the table") << QByteArray(tables + R"(\cf9 x})") << u"x"_s << 0 << false << false << false << 12.0 << u"Arial"_s << u""_s;
    QTest::newRow("all at once") << QByteArray(tables + R"({\f1\fs28\b\i\ul\cf1 x}})") << u"x"_s << 0 << true << true << true << 14.0 << u"Times New Roman"_s << u"#ff0000"_s;
    // clang-format on
}

void tst_RichTextReader::characterFormats()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(int, at);
    Read r = read(rtf);
    QCOMPARE(r.result.outcome, Outcome::Complete);
    QCOMPARE(rawText(*r.document), text);

    const QTextCharFormat format = formatAt(*r.document, at);
    QTEST(format.fontWeight() == QFont::Bold, "bold");
    QTEST(format.fontItalic(), "italic");
    QTEST(format.fontUnderline(), "underline");
    QTEST(format.fontPointSize(), "points");
    QTEST(format.fontFamilies().toStringList().value(0), "family");
    QTEST(format.foreground().style() == Qt::NoBrush ? QString()
                                                     : format.foreground().color().name(),
          "color");
}

void tst_RichTextReader::characters_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("code page 1252 letters") << QByteArray(R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'c4\'f6})") << u"café Äö"_s;
    QTest::newRow("code page 1252 punctuation") << QByteArray(R"({\rtf1 \'93quoted\'94 \'80 5\'96 6\'85})") << u"“quoted” € 5– 6…"_s;
    QTest::newRow("unassigned byte") << QByteArray(R"({\rtf1 \'81})") << u"\uFFFD"_s;
    QTest::newRow("raw high byte") << QByteArray("{\\rtf1 na\xefve}") << u"naïve"_s;
    QTest::newRow("unicode with fallback") << QByteArray(R"({\rtf1 \u8364?5})") << u"€5"_s;
    QTest::newRow("negative unicode") << QByteArray(R"({\rtf1 \u-3?})") << u"\uFFFD"_s;
    QTest::newRow("two fallback bytes") << QByteArray(R"({\rtf1\uc2 \u8364 EUx})") << u"€x"_s;
    QTest::newRow("no fallback") << QByteArray(R"({\rtf1\uc0 \u233 e})") << u"ée"_s;
    QTest::newRow("fallback as hex") << QByteArray(R"({\rtf1 \u233\'e9 x})") << u"é x"_s;
    QTest::newRow("fallback ends with the group") << QByteArray(R"({\rtf1\uc3 {\u233 a}b})") << u"éb"_s;
    QTest::newRow("fallback count is per group") << QByteArray(R"({\rtf1 {\uc2 a}\u233 xy})") << u"aéy"_s;
    QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << u"\U0001F600"_s;
    QTest::newRow("lone low surrogate") << QByteArray(R"({\rtf1 \u-8704?a})") << u"\uFFFDa"_s;
    QTest::newRow("lone high surrogate") << QByteArray(R"({\rtf1 \u-10179?a})") << u"\uFFFDa"_s;
    QTest::newRow("escaped braces and backslash") << QByteArray(R"({\rtf1 \{a\}\\})") << u"{a}\\"_s;
    QTest::newRow("special spaces and hyphens") << QByteArray(R"({\rtf1 a\~b\-c\_d})") << u"a\u00A0b\u00ADc\u2011d"_s;
    QTest::newRow("typographic words") << QByteArray(R"({\rtf1 \ldblquote a\rdblquote \lquote b\rquote \emdash\endash\bullet})") << u"“a”‘b’—–•"_s;
    QTest::newRow("tab and line") << QByteArray(R"({\rtf1 a\tab b\line c})") << u"a\tb\u2028c"_s;
    QTest::newRow("paragraphs") << QByteArray(R"({\rtf1 a\par b\par})") << u"a\u2029b\u2029"_s;
    QTest::newRow("backslash line end is a paragraph") << QByteArray("{\\rtf1 a\\\nb}") << u"a\u2029b"_s;
    QTest::newRow("line ends are not text") << QByteArray("{\\rtf1 a\r\nb\nc}") << u"abc"_s;
    QTest::newRow("control characters dropped") << QByteArray(QByteArray("{\\rtf1 a\x01") + '\0' + QByteArray("b\x1f}")) << u"ab"_s;
    QTest::newRow("structural unicode kept out") << QByteArray(R"({\rtf1 a\u8233?b\u65532?c\u64976?})") << u"a\u2028b\uFFFDc\uFFFD"_s;
    QTest::newRow("space ends a control word") << QByteArray(R"({\rtf1 \b  two})") << u" two"_s;
    QTest::newRow("unknown words ignored") << QByteArray(R"({\rtf1\ansi\deflang1033\viewkind4 \wibble12 a\zz-3 b})") << u"ab"_s;
    QTest::newRow("table cells and rows") << QByteArray(R"({\rtf1 \trowd a\cell b\cell\row c})") << u"a\tb\t\u2029c"_s;
    // clang-format on
}

void tst_RichTextReader::characters()
{
    QFETCH(QByteArray, rtf);
    Read r = read(rtf);
    QCOMPARE(r.result.outcome, Outcome::Complete);
    QTEST(rawText(*r.document), "text");
}

void tst_RichTextReader::skippedDestinations_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("info") << QByteArray(R"({\rtf1{\info{\title Title}{\author Someone}{\creatim\yr2024}}a})") << u"a"_s;
    QTest::newRow("stylesheet") << QByteArray(R"({\rtf1{\stylesheet{\s0\snext0 Normal;}{\s1 heading 1;}}a})") << u"a"_s;
    QTest::newRow("headers and footers") << QByteArray(R"({\rtf1{\header H}{\headerl L}{\footer F}{\footerf G}a})") << u"a"_s;
    QTest::newRow("ignorable destination") << QByteArray(R"({\rtf1{\*\generator Writer 1.0;}{\*\unknownthing x{y}}a})") << u"a"_s;
    QTest::newRow("bookmark") << QByteArray(R"({\rtf1 a{\*\bkmkstart mark}b{\*\bkmkend mark}})") << u"ab"_s;
    QTest::newRow("picture in hex") << QByteArray(R"({\rtf1 a{\pict\pngblip\picw10\pich10 89504e470d0a1a0a}b})") << u"ab"_s;
    QTest::newRow("picture in binary") << QByteArray(R"({\rtf1 a{\pict\bin4 }}{\}b})") << u"ab"_s;
    QTest::newRow("binary outside a picture") << QByteArray("{\\rtf1 a\\bin3 {{\\b}") << u"ab"_s;
    QTest::newRow("shape picture") << QByteArray(R"({\rtf1 a{\*\shppict{\pict\wmetafile8 0100}}{\nonshppict{\pict 0100}}b})") << u"ab"_s;
    QTest::newRow("object") << QByteArray(R"({\rtf1 a{\object\objemb{\*\objclass Paint}{\*\objdata 0105}{\result{\pict 00}}}b})") << u"ab"_s;
    QTest::newRow("field shows its result") << QByteArray(R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})") << u"shown"_s;
    QTest::newRow("footnote") << QByteArray(R"({\rtf1 a{\footnote\pard note}b})") << u"ab"_s;
    QTest::newRow("index entry") << QByteArray(R"({\rtf1 a{\xe entry}b})") << u"ab"_s;
    QTest::newRow("font and colour tables") << QByteArray(R"({\rtf1{\fonttbl\f0 Arial;\f1 Courier;}{\colortbl;\red1\green2\blue3;}a})") << u"a"_s;
    QTest::newRow("list text stays") << QByteArray(R"({\rtf1{\*\listtable{\list x}}{\listtext\'b7\tab}item})") << u"·\titem"_s;
    // clang-format on
}

void tst_RichTextReader::skippedDestinations()
{
    QFETCH(QByteArray, rtf);
    Read r = read(rtf);
    QCOMPARE(r.result.outcome, Outcome::Complete);
    QTEST(rawText(*r.document), "text");
}

void tst_RichTextReader::paragraphFormats()
{
    Read r = read(R"({\rtf1 \pard\li720\ri360\fi-360\sb120\sa240\qc first\par)"
                  R"(\pard\qr second\par\pard\qj third\par\pard\ql fourth})");
    QCOMPARE(r.result.outcome, Outcome::Complete);
    QCOMPARE(r.document->blockCount(), 4);

    const QTextBlockFormat first = r.document->findBlockByNumber(0).blockFormat();
    QCOMPARE(first.leftMargin(), 720 / TwipsPerPixel);
    QCOMPARE(first.rightMargin(), 360 / TwipsPerPixel);
    QCOMPARE(first.textIndent(), -360 / TwipsPerPixel);
    QCOMPARE(first.topMargin(), 120 / TwipsPerPixel);
    QCOMPARE(first.bottomMargin(), 240 / TwipsPerPixel);
    QCOMPARE(first.alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));

    const QTextBlockFormat second = r.document->findBlockByNumber(1).blockFormat();
    QCOMPARE(second.alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));
    QCOMPARE(second.leftMargin(), 0.0);
    QCOMPARE(second.textIndent(), 0.0);
    QCOMPARE(r.document->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::Alignment(Qt::AlignJustify));
    QCOMPARE(r.document->findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(r.document->findBlockByNumber(3).text(), u"fourth"_s);
}

void tst_RichTextReader::paragraphFormatsFollowGroups()
{
    // A paragraph takes the properties in force at its end; a group gives back the
    // properties it changed.
    Read r = read(R"({\rtf1 {\li1440 a\par}b\li720\par})");
    QCOMPARE(r.result.outcome, Outcome::Complete);
    QCOMPARE(r.document->findBlockByNumber(0).blockFormat().leftMargin(), 1440 / TwipsPerPixel);
    QCOMPARE(r.document->findBlockByNumber(1).blockFormat().leftMargin(), 720 / TwipsPerPixel);
    QCOMPARE(r.document->findBlockByNumber(1).text(), u"b"_s);
}

void tst_RichTextReader::brokenInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QString>("problem");

    using namespace RichTextLimits;
    QByteArray noise(4096, '\0');
    QRandomGenerator random(7);
    for (char& byte : noise) {
        byte = static_cast<char>(random.bounded(256));
    }
    QByteArray allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    const QByteArray header = "{\\rtf1 ";
    QByteArray fonts = "{\\fonttbl";
    for (int font = 0; font < 20'000; ++font) {
        fonts += "{\\f" + QByteArray::number(font) + ' ' + QByteArray(300, 'n') + ";}";
    }

    // clang-format off
    QTest::newRow("empty") << QByteArray() << Outcome::NotRichText << u""_s << u"not a rich-text file"_s;
    QTest::newRow("plain text") << QByteArray("Tarvik user manual") << Outcome::NotRichText << u""_s << u"not a rich-text file"_s;
    QTest::newRow("binary noise") << noise << Outcome::NotRichText << u""_s << u"not a rich-text file"_s;
    QTest::newRow("every byte after the header") << QByteArray(header + allBytes) << Outcome::Partial << u""_s << u"cut short"_s;
    QTest::newRow("cut inside a group") << QByteArray(R"({\rtf1 {\b bold)") << Outcome::Partial << u"bold"_s << u"cut short"_s;
    QTest::newRow("cut inside a control word") << QByteArray(R"({\rtf1 abc\pa)") << Outcome::Partial << u"abc"_s << u"cut short"_s;
    QTest::newRow("cut inside a hex character") << QByteArray(R"({\rtf1 abc\'e)") << Outcome::Partial << u"abc"_s << u"cut short"_s;
    QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 abc\\") << Outcome::Partial << u"abc"_s << u"cut short"_s;
    QTest::newRow("cut inside a font table") << QByteArray(R"({\rtf1{\fonttbl{\f0 Ari)") << Outcome::Partial << u""_s << u"cut short"_s;
    QTest::newRow("binary longer than the file") << QByteArray(R"({\rtf1 abc\bin99999999999999 xyz)") << Outcome::Partial << u"abc"_s << u"cut short"_s;
    QTest::newRow("negative binary length") << QByteArray(R"({\rtf1 abc\bin-5 xyz})") << Outcome::Complete << u"abcxyz"_s << u""_s;
    QTest::newRow("unclosed groups") << QByteArray(R"({\rtf1 abc{{{)") << Outcome::Partial << u"abc"_s << u"cut short"_s;
    QTest::newRow("more closing than opening braces") << QByteArray(R"({\rtf1 abc}}}} def)") << Outcome::Complete << u"abc"_s << u""_s;
    QTest::newRow("nesting within the limit") << QByteArray(header + QByteArray(MaxGroupDepth - 1, '{') + "x" + QByteArray(MaxGroupDepth, '}')) << Outcome::Complete << u"x"_s << u""_s;
    QTest::newRow("nesting beyond the limit") << QByteArray(header + QByteArray(MaxGroupDepth, '{') + "x" + QByteArray(MaxGroupDepth + 1, '}')) << Outcome::Partial << u""_s << u"nested"_s;
    QTest::newRow("a million open braces") << QByteArray(header + QByteArray(1'000'000, '{')) << Outcome::Partial << u""_s << u"nested"_s;
    QTest::newRow("megabytes of text") << QByteArray(header + QByteArray(8 * 1024 * 1024, 'a') + "}") << Outcome::Partial << u"aaaa"_s << u"characters"_s;
    QTest::newRow("megabytes of format changes") << QByteArray(header + repeated(R"({\b x}y)", 500'000) + "}") << Outcome::Partial << u"xyxy"_s << u"format"_s;
    QTest::newRow("megabytes of paragraphs") << QByteArray(header + repeated(R"(\par )", 1'000'000) + "}") << Outcome::Partial << u"\u2029\u2029"_s << u"paragraphs"_s;
    QTest::newRow("megabytes of picture") << QByteArray(header + R"(a{\pict )" + QByteArray(8 * 1024 * 1024, 'f') + "}b}") << Outcome::Complete << u"ab"_s << u""_s;
    QTest::newRow("megabytes of binary") << QByteArray(header + "a{\\pict\\bin8388608 " + QByteArray(8 * 1024 * 1024, '{') + "}b}") << Outcome::Complete << u"ab"_s << u""_s;
    QTest::newRow("a megabyte-long control word") << QByteArray(header + "\\" + QByteArray(1024 * 1024, 'b') + " x}") << Outcome::Complete << u"x"_s << u""_s;
    QTest::newRow("a megabyte-long parameter") << QByteArray(header + "\\fs" + QByteArray(1024 * 1024, '9') + " x}") << Outcome::Complete << u"x"_s << u""_s;
    QTest::newRow("megabytes of fonts") << QByteArray(header + fonts + "}x}") << Outcome::Complete << u"x"_s << u""_s;
    QTest::newRow("megabytes of unicode fallback") << QByteArray(header + "\\uc255\\u233 " + QByteArray(4 * 1024 * 1024, 'z') + "}") << Outcome::Partial << u"é"_s << u"characters"_s;
    // clang-format on
}

void tst_RichTextReader::brokenInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(Outcome, outcome);
    QFETCH(QString, textStart);
    QFETCH(QString, problem);

    Read r = read(rtf);
    QCOMPARE(r.result.outcome, outcome);
    QVERIFY2(r.result.problem.contains(problem), qPrintable(r.result.problem));
    QCOMPARE(r.result.problem.isEmpty(), outcome == Outcome::Complete);
    const QString text = rawText(*r.document);
    QVERIFY2(text.startsWith(textStart), qPrintable(text.left(40)));
    // What was read stays within the bounds whatever the input.
    QVERIFY(text.size() <= RichTextLimits::MaxTextLength + 1);
    QVERIFY(r.document->blockCount() <= RichTextLimits::MaxParagraphs + 1);
}

void tst_RichTextReader::hugeNumbersAreClamped()
{
    Read r = read(R"({\rtf1\fs99999999999999999999 a\fs-5 b\fs0 c)"
                  R"(\li-99999999999999\ri99999999999999\fi-99999999999 d\par)"
                  R"(\u99999999999 ?{\uc99999999999 \u233 fgh}\cf4294967296 i\f123456789012 j})");
    QCOMPARE(r.result.outcome, Outcome::Complete);
    QCOMPARE(rawText(*r.document), u"abcd\u2029\uFFFD\u00E9ij"_s);
    QCOMPARE(formatAt(*r.document, 0).fontPointSize(), 144.0);
    QCOMPARE(formatAt(*r.document, 1).fontPointSize(), 1.0);
    QCOMPARE(formatAt(*r.document, 2).fontPointSize(), 1.0);
    const QTextBlockFormat block = r.document->firstBlock().blockFormat();
    QCOMPARE(block.leftMargin(), 0.0);
    QCOMPARE(block.rightMargin(), 2880 / TwipsPerPixel);
    QCOMPARE(block.textIndent(), -2880 / TwipsPerPixel);
    Read spaced = read(R"({\rtf1\sb99999\sa99999 a})");
    QCOMPARE(spaced.document->firstBlock().blockFormat().topMargin(), 1440 / TwipsPerPixel);
    QCOMPARE(spaced.document->firstBlock().blockFormat().bottomMargin(), 1440 / TwipsPerPixel);
}

// Files that froze the manual window, and one a manual may well hold. Whatever the reader
// hands over, Qt lays out in bounded time: no word, paragraph or run of formats is longer
// than Qt lays out quickly, and the whole stays well below the height where Qt's layout
// never ends.
void tst_RichTextReader::layoutStaysBounded_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("problem");
    const auto rtf = [](const QByteArray& header, const QByteArray& piece, int count) {
        return QByteArray("{\\rtf1" + header + ' ' + piece.repeated(count) + '}');
    };
    QTest::newRow("a long paragraph of words")
        << rtf(QByteArray(), "words ", 1500) << Outcome::Complete << QString();
    QTest::newRow("12 KB of huge letters and spacing")
        << rtf("\\sb31680\\sa31680\\fs3276", "W\\par ", 2000) << Outcome::Complete << QString();
    QTest::newRow("120,000 format changes in one paragraph")
        << rtf(QByteArray(), "{\\b x}y", 120'000) << Outcome::Partial << u"format"_s;
    QTest::newRow("one word of 2.1 million letters")
        << rtf(QByteArray(), "a", 2'100'000) << Outcome::Partial << u"characters"_s;
    QTest::newRow("20,000 words in the largest font")
        << rtf("\\fs3276", "word ", 20'000) << Outcome::Partial << u"too long"_s;
}

void tst_RichTextReader::layoutStaysBounded()
{
    QFETCH(QByteArray, rtf);
    QFETCH(Outcome, outcome);
    QFETCH(QString, problem);
    using namespace RichTextLimits;

    Read r = read(rtf);
    QCOMPARE(r.result.outcome, outcome);
    QVERIFY2(r.result.problem.contains(problem), qPrintable(r.result.problem));
    for (QTextBlock block = r.document->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QVERIFY(text.size() <= MaxParagraphLength);
        QVERIFY(block.textFormats().size() <= MaxParagraphRuns);
        qsizetype word = 0;
        for (const QChar c : text) {
            word = c == u' ' || c == u'\u200B' ? 0 : word + 1;
            QVERIFY(word <= MaxWordLength);
        }
    }
    r.document->setTextWidth(TextWidth);
    QVERIFY(r.document->size().height() <= MaxLaidOutHeight + r.document->documentMargin());
}

void tst_RichTextReader::replacesEarlierContent()
{
    QTextDocument document;
    document.setPlainText(u"old text"_s);
    QCOMPARE(ReadRichText("{\\rtf1 new}", document, TwipsPerPixel, TextWidth).outcome,
             Outcome::Complete);
    QCOMPARE(document.toRawText(), u"new"_s);
    QCOMPARE(ReadRichText("not rich text", document, TwipsPerPixel, TextWidth).outcome,
             Outcome::NotRichText);
    QVERIFY(document.isEmpty());
}

QTEST_MAIN(tst_RichTextReader)
#include "tst_richtextreader.moc"
