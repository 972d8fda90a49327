#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

// Reads rich text (RTF) as word processors write it into a QTextDocument: the text with
// its fonts, sizes, bold, italic, underline and colours, and its paragraphs with their
// alignment, indents and spacing. Headers, footers, pictures, objects and the other
// parts a reader may leave out are skipped.
//
// Hostile input is bounded, in what is read and in what Qt's layout is handed: groups
// nest at most MaxGroupDepth deep, and a document stops at MaxTextLength characters,
// MaxParagraphs paragraphs or MaxTextRuns changes of format. Font sizes, indents and
// spacing keep to what a page can show. A word longer than MaxWordLength characters gets
// an invisible break opportunity (U+200B) after every MaxWordLength of them, and a
// paragraph longer than MaxParagraphLength characters or with more than
// MaxParagraphRuns changes of format goes on in a new paragraph: Qt lays such words and
// paragraphs out in time that grows with the square of their length. Finally the
// document is laid out at the width it will be shown at, and cut before the paragraph
// that would take it beyond MaxLaidOutHeight pixels: Qt's layout never finishes a
// document some millions of pixels high. Everything else is linear in the input, so no
// file takes unbounded time or memory.
// Qt reads HTML and Markdown but no rich text, hence this reader.

struct RichTextReadResult {
    enum class Outcome {
        Complete,    // the whole document was read
        Partial,     // reading stopped early; the document holds what came before
        NotRichText, // the data does not begin like rich text; the document is empty
    };
    Outcome outcome = Outcome::Complete;
    // Why the document is partial or missing, in words for the user; empty when complete.
    QString problem;
};

namespace RichTextLimits {
constexpr int MaxGroupDepth = 200;
constexpr qsizetype MaxTextLength = 2'000'000;
constexpr int MaxParagraphs = 100'000;
constexpr int MaxTextRuns = 100'000;
constexpr int MaxFonts = 1'000;
constexpr int MaxColors = 1'000;
constexpr qsizetype MaxFontNameLength = 200;
constexpr int MaxWordLength = 1'000;
constexpr int MaxParagraphLength = 10'000;
constexpr int MaxParagraphRuns = 1'000;
constexpr double MaxLaidOutHeight = 2'000'000;
} // namespace RichTextLimits

// Replaces the document's content by the rich text. Indents and spacing, given in twips,
// become document pixels of twipsPerPixel twips each. layoutWidth is the width in pixels
// the document will be laid out at; the document keeps its own page size.
RichTextReadResult ReadRichText(QByteArrayView rtf, QTextDocument& document, double twipsPerPixel,
                                double layoutWidth);
