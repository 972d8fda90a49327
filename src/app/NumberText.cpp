#include "app/NumberText.h"

#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double roundHalfToEven(double value)
{
    if (std::abs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return std::round(value);
}

// The length of the number without its sign that the text begins with; 0 when none does.
qsizetype unsignedNumberLength(QStringView text)
{
    qsizetype end = 0;
    qsizetype digits = 0;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
        ++digits;
    }
    if (end < text.size() && text[end] == u'.') {
        ++end;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only with at least one digit: "12e" is 12.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponentEnd = end + 1;
        if (exponentEnd < text.size() && (text[exponentEnd] == u'+' || text[exponentEnd] == u'-')) {
            ++exponentEnd;
        }
        const qsizetype exponentStart = exponentEnd;
        while (exponentEnd < text.size() && isDigit(text[exponentEnd])) {
            ++exponentEnd;
        }
        if (exponentEnd > exponentStart) {
            end = exponentEnd;
        }
    }
    return end;
}

} // namespace

double NumberValue(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    // Qt's conversion ignores the locale, and gives infinity when the number overflows
    // and 0 when it underflows.
    const double rounded = roundHalfToEven(text.first(unsignedNumberLength(text)).toDouble());
    return negative ? -rounded : rounded;
}

std::optional<qint16> FitInt16(double value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return static_cast<qint16>(value);
}

QString NumberText(double value)
{
    // Adding 0.0 turns a rounded -0 into 0, which has no sign in the file.
    return QString::number(roundHalfToEven(value) + 0.0, 'f', 0);
}
