#include "platform/rtf/CodePage1252.h"

#include <array>

namespace {

// 0x80 to 0x9F, where the code page differs from Latin-1.
constexpr std::array<char16_t, 32> HighControlRange{
    u'\u20AC', u'\uFFFD', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\uFFFD', u'\u017D', u'\uFFFD',
    u'\uFFFD', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\uFFFD', u'\u017E', u'\u0178'};

} // namespace

QChar FromCodePage1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return QChar(HighControlRange[byte - 0x80]);
    }
    return QChar(static_cast<char16_t>(byte));
}
