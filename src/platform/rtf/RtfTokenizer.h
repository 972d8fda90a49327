#pragma once

#include <QByteArrayView>

// Splits rich text into its tokens: group braces, control words with their parameter,
// control symbols, hexadecimal characters and runs of plain text. Binary data announced
// by \binN comes as one token, so its bytes are never taken for rich text. Every token
// but the End consumes at least one byte and nothing is kept but the position, so the
// work is linear in the input.
class RtfTokenizer final {
public:
    enum class Kind {
        GroupStart,
        GroupEnd,
        ControlWord,   // name, hasParameter, parameter
        ControlSymbol, // name: the symbol, one byte
        HexCharacter,  // byte
        Text,          // text: bytes up to the next brace, backslash or line end
        Binary,        // text: the data announced by \binN
        End,           // nothing left
    };

    struct Token {
        Kind kind = Kind::End;
        QByteArrayView name;
        bool hasParameter = false;
        int parameter = 0;
        unsigned char byte = 0;
        QByteArrayView text;
    };

    explicit RtfTokenizer(QByteArrayView input);

    Token next();

private:
    Token controlWord();
    Token controlSymbol(char symbol);

    QByteArrayView m_input;
    qsizetype m_position = 0;
};
