#include "platform/rtf/RtfTokenizer.h"

#include <algorithm>

namespace {

// A parameter is a 32-bit number; longer digit strings saturate instead of overflowing.
constexpr long long ParameterLimit = 2'000'000'000;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

RtfTokenizer::RtfTokenizer(QByteArrayView input)
    : m_input(input)
{}

RtfTokenizer::Token RtfTokenizer::next()
{
    // Line ends carry no meaning in rich text.
    while (m_position < m_input.size() && isLineEnd(m_input[m_position])) {
        ++m_position;
    }
    Token token;
    if (m_position >= m_input.size()) {
        return token;
    }
    const char c = m_input[m_position];
    if (c == '{') {
        ++m_position;
        token.kind = Kind::GroupStart;
        return token;
    }
    if (c == '}') {
        ++m_position;
        token.kind = Kind::GroupEnd;
        return token;
    }
    if (c == '\\') {
        ++m_position;
        if (m_position >= m_input.size()) {
            token.kind = Kind::ControlSymbol;
            return token;
        }
        const char after = m_input[m_position];
        return isLetter(after) ? controlWord() : controlSymbol(after);
    }
    const qsizetype start = m_position;
    while (m_position < m_input.size()) {
        const char t = m_input[m_position];
        if (t == '\\' || t == '{' || t == '}' || isLineEnd(t)) {
            break;
        }
        ++m_position;
    }
    token.kind = Kind::Text;
    token.text = m_input.sliced(start, m_position - start);
    return token;
}

RtfTokenizer::Token RtfTokenizer::controlWord()
{
    Token token;
    token.kind = Kind::ControlWord;
    const qsizetype start = m_position;
    while (m_position < m_input.size() && isLetter(m_input[m_position])) {
        ++m_position;
    }
    token.name = m_input.sliced(start, m_position - start);

    const bool negative = m_position + 1 < m_input.size() && m_input[m_position] == '-' &&
                          isDigit(m_input[m_position + 1]);
    if (negative) {
        ++m_position;
    }
    long long value = 0;
    while (m_position < m_input.size() && isDigit(m_input[m_position])) {
        token.hasParameter = true;
        value = std::min(ParameterLimit, value * 10 + (m_input[m_position] - '0'));
        ++m_position;
    }
    token.parameter = static_cast<int>(negative ? -value : value);
    if (m_position < m_input.size() && m_input[m_position] == ' ') {
        ++m_position;
    }

    if (token.name == "bin") {
        // The announced bytes are raw data, whatever they contain.
        const qsizetype remaining = m_input.size() - m_position;
        const qsizetype length = std::max<qsizetype>(0, token.parameter);
        token.kind = Kind::Binary;
        token.text = m_input.sliced(m_position, std::min(length, remaining));
        m_position += token.text.size();
    }
    return token;
}

RtfTokenizer::Token RtfTokenizer::controlSymbol(char symbol)
{
    Token token;
    token.name = m_input.sliced(m_position, 1);
    ++m_position;
    if (isLineEnd(symbol)) {
        // A backslash before a line end is a paragraph mark.
        token.kind = Kind::ControlWord;
        token.name = "par";
        return token;
    }
    if (symbol == '\'') {
        if (m_position + 2 > m_input.size()) {
            token.kind = Kind::ControlSymbol;
            m_position = m_input.size();
            return token;
        }
        const int high = hexValue(m_input[m_position]);
        const int low = hexValue(m_input[m_position + 1]);
        if (high >= 0 && low >= 0) {
            m_position += 2;
            token.kind = Kind::HexCharacter;
            token.byte = static_cast<unsigned char>(high * 16 + low);
            return token;
        }
    }
    token.kind = Kind::ControlSymbol;
    return token;
}
