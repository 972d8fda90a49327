#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Numbers as the settings file holds them: plain decimal text with "." as the decimal
// point, whatever the user's locale.

// The number the text begins with (an optional sign, digits, an optional "." with digits, an
// optional exponent), rounded to a whole number with an exact half going to the even
// neighbour. Reading stops at the first character that cannot continue the number; text
// that does not begin with a number gives 0. May be infinite for a huge exponent.
double NumberValue(QStringView text);

// A whole number that fits a 16-bit field, or nullopt.
std::optional<qint16> FitInt16(double value);

// The value rounded as NumberValue rounds, in decimal digits with a leading "-" when negative.
QString NumberText(double value);
