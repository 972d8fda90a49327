#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

// Reads rich text (RTF) as word processors write it into a QTextDocument: the text with
// its fonts, sizes, bold, italic, underline and colours, and its paragraphs with their
// alignment, indents and spacing. Headers, footers, pictures, objects and the other
// parts a reader may leave out are skipped.
//
// Hostile input is bounded: groups nest at most MaxGroupDepth deep, and a document stops
// at MaxTextLength characters, MaxParagraphs paragraphs or MaxTextRuns changes of format.
// Everything else is linear in the input, so no file takes unbounded time or memory.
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
} // namespace RichTextLimits

// Replaces the document's content by the rich text. Indents and spacing, given in twips,
// become document pixels of twipsPerPixel twips each.
RichTextReadResult ReadRichText(QByteArrayView rtf, QTextDocument& document, double twipsPerPixel);
