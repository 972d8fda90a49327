#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <string_view>

// What the reader does for a control word or control symbol. Anything not in the table
// is ignored, as rich text requires of a reader.
enum class RtfAction : std::uint8_t {
    SkipGroup,        // a destination the reader leaves out: the rest of the group
    FontTable,        // the group lists the fonts
    ColorTable,       // the group lists the colours
    Character,        // inserts `value`
    ParagraphEnd,     // ends the paragraph
    Unicode,          // inserts the character numbered by the parameter
    UnicodeSkip,      // how many fallback characters follow a Unicode character
    Plain,            // character formatting back to its defaults
    Toggle,           // switches the character property `value` (RtfToggle) on, or off with 0
    UnderlineOff,     // no underline
    VerticalAlign,    // `value`: 0 normal, 1 superscript, 2 subscript
    Font,             // font number (in the font table: the number of the entry)
    FontSize,         // in half points
    ForeColor,        // index into the colour table
    DefaultFont,      // the font of text that names none
    ParagraphDefault, // paragraph formatting back to its defaults
    Align,            // `value`: 0 left, 1 centre, 2 right, 3 justified
    ParagraphLength,  // `value` (RtfLength): an indent or a space, in twips
    ColorComponent,   // `value`: 0 red, 1 green, 2 blue of the colour table entry
};

enum RtfToggle : char16_t { Bold = 1, Italic = 2, Underline = 4, Strike = 8 };

enum RtfLength : char16_t { LeftIndent, RightIndent, FirstLineIndent, SpaceBefore, SpaceAfter };

struct RtfControlWord {
    std::string_view name;
    RtfAction action;
    char16_t value = 0;
};

// The table entry for a control word's name or a control symbol, or nullptr.
const RtfControlWord* FindRtfControlWord(QByteArrayView name);
