#include "platform/rtf/RtfControlWords.h"

#include <algorithm>
#include <array>

namespace {

using enum RtfAction;

// Sorted by name, byte by byte, for the binary search.
constexpr std::array ControlWords{
    RtfControlWord{"*", SkipGroup},
    RtfControlWord{"-", Character, u'\u00AD'},
    RtfControlWord{"\\", Character, u'\\'},
    RtfControlWord{"_", Character, u'\u2011'},
    RtfControlWord{"aftnsep", SkipGroup},
    RtfControlWord{"aftnsepc", SkipGroup},
    RtfControlWord{"b", Toggle, RtfToggle::Bold},
    RtfControlWord{"blue", ColorComponent, 2},
    RtfControlWord{"bullet", Character, u'\u2022'},
    RtfControlWord{"cell", Character, u'\t'},
    RtfControlWord{"cf", ForeColor},
    RtfControlWord{"colortbl", ColorTable},
    RtfControlWord{"comment", SkipGroup},
    RtfControlWord{"deff", DefaultFont},
    RtfControlWord{"emdash", Character, u'\u2014'},
    RtfControlWord{"emspace", Character, u'\u2003'},
    RtfControlWord{"endash", Character, u'\u2013'},
    RtfControlWord{"enspace", Character, u'\u2002'},
    RtfControlWord{"f", Font},
    RtfControlWord{"fi", ParagraphLength, RtfLength::FirstLineIndent},
    RtfControlWord{"fldinst", SkipGroup},
    RtfControlWord{"fonttbl", FontTable},
    RtfControlWord{"footer", SkipGroup},
    RtfControlWord{"footerf", SkipGroup},
    RtfControlWord{"footerl", SkipGroup},
    RtfControlWord{"footerr", SkipGroup},
    RtfControlWord{"footnote", SkipGroup},
    RtfControlWord{"fs", FontSize},
    RtfControlWord{"ftncn", SkipGroup},
    RtfControlWord{"ftnsep", SkipGroup},
    RtfControlWord{"ftnsepc", SkipGroup},
    RtfControlWord{"green", ColorComponent, 1},
    RtfControlWord{"header", SkipGroup},
    RtfControlWord{"headerf", SkipGroup},
    RtfControlWord{"headerl", SkipGroup},
    RtfControlWord{"headerr", SkipGroup},
    RtfControlWord{"i", Toggle, RtfToggle::Italic},
    RtfControlWord{"info", SkipGroup},
    RtfControlWord{"ldblquote", Character, u'\u201C'},
    RtfControlWord{"li", ParagraphLength, RtfLength::LeftIndent},
    RtfControlWord{"line", Character, u'\u2028'},
    RtfControlWord{"listoverridetable", SkipGroup},
    RtfControlWord{"listtable", SkipGroup},
    RtfControlWord{"lquote", Character, u'\u2018'},
    RtfControlWord{"nonshppict", SkipGroup},
    RtfControlWord{"nosupersub", VerticalAlign, 0},
    RtfControlWord{"object", SkipGroup},
    RtfControlWord{"par", ParagraphEnd},
    RtfControlWord{"pard", ParagraphDefault},
    RtfControlWord{"pict", SkipGroup},
    RtfControlWord{"plain", Plain},
    RtfControlWord{"qc", Align, 1},
    RtfControlWord{"qj", Align, 3},
    RtfControlWord{"ql", Align, 0},
    RtfControlWord{"qr", Align, 2},
    RtfControlWord{"rdblquote", Character, u'\u201D'},
    RtfControlWord{"red", ColorComponent, 0},
    RtfControlWord{"revtbl", SkipGroup},
    RtfControlWord{"ri", ParagraphLength, RtfLength::RightIndent},
    RtfControlWord{"row", ParagraphEnd},
    RtfControlWord{"rquote", Character, u'\u2019'},
    RtfControlWord{"rsidtbl", SkipGroup},
    RtfControlWord{"sa", ParagraphLength, RtfLength::SpaceAfter},
    RtfControlWord{"sb", ParagraphLength, RtfLength::SpaceBefore},
    RtfControlWord{"sect", ParagraphEnd},
    RtfControlWord{"strike", Toggle, RtfToggle::Strike},
    RtfControlWord{"stylesheet", SkipGroup},
    RtfControlWord{"sub", VerticalAlign, 2},
    RtfControlWord{"super", VerticalAlign, 1},
    RtfControlWord{"tab", Character, u'\t'},
    RtfControlWord{"tc", SkipGroup},
    RtfControlWord{"u", Unicode},
    RtfControlWord{"uc", UnicodeSkip},
    RtfControlWord{"ul", Toggle, RtfToggle::Underline},
    RtfControlWord{"uld", Toggle, RtfToggle::Underline},
    RtfControlWord{"uldb", Toggle, RtfToggle::Underline},
    RtfControlWord{"ulnone", UnderlineOff},
    RtfControlWord{"ulw", Toggle, RtfToggle::Underline},
    RtfControlWord{"xe", SkipGroup},
    RtfControlWord{"{", Character, u'{'},
    RtfControlWord{"}", Character, u'}'},
    RtfControlWord{"~", Character, u'\u00A0'},
};

constexpr bool byName(const RtfControlWord& left, const RtfControlWord& right)
{
    return left.name < right.name;
}

static_assert(std::is_sorted(ControlWords.begin(), ControlWords.end(), byName),
              "the control words must stay sorted for the binary search");

} // namespace

const RtfControlWord* FindRtfControlWord(QByteArrayView name)
{
    const std::string_view key(name.data(), static_cast<std::size_t>(name.size()));
    const auto found = std::lower_bound(
        ControlWords.begin(), ControlWords.end(), key,
        [](const RtfControlWord& word, std::string_view wanted) { return word.name < wanted; });
    return found != ControlWords.end() && found->name == key ? &*found : nullptr;
}
