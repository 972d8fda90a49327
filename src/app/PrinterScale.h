#pragma once

#include <QString>
#include <optional>

// A printer's correction for true size: every length printed on it is multiplied by
// Horizontal across the sheet and by Vertical down it. Each factor is a ruler's nominal
// length over its length as the printer printed it, kept to four decimals.
struct PrinterScale {
    double Horizontal = 1.0;
    double Vertical = 1.0;

    // The stored form: "H V", both with four decimals.
    QString text() const;
    // Reads the stored form; nullopt when it is not two factors in the accepted range.
    static std::optional<PrinterScale> fromText(const QString& text);
};

// The accepted range of a factor: a printer more than 10 % off is broken, or the ruler
// was misread.
constexpr double MinScaleFactor = 0.90;
constexpr double MaxScaleFactor = 1.10;

// The factor for a ruler of `nominalMm` that measured `measured` millimetres, as the
// user typed it (in the user's notation or with "." as the decimal point); nullopt when
// that is not a positive number or gives a factor outside the accepted range.
std::optional<double> ScaleFactor(const QString& measured, double nominalMm);

// The length a ruler of `nominalMm` measures when the printer needs `factor`.
double MeasuredLength(double nominalMm, double factor);
