#include "app/PrinterScale.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

constexpr int Decimals = 4;

double rounded(double factor)
{
    constexpr double Unit = 10000.0; // 10 ^ Decimals
    return std::round(factor * Unit) / Unit;
}

bool accepted(double factor)
{
    return factor >= MinScaleFactor && factor <= MaxScaleFactor;
}

// A number as the user or the file gives it; nullopt for anything else, infinities and
// "nan" included.
std::optional<double> numberOf(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

QString PrinterScale::text() const
{
    return QStringLiteral("%1 %2")
        .arg(Horizontal, 0, 'f', Decimals)
        .arg(Vertical, 0, 'f', Decimals);
}

std::optional<PrinterScale> PrinterScale::fromText(const QString& text)
{
    const QStringList parts = text.simplified().split(u' ');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const std::optional<double> horizontal = numberOf(parts[0], QLocale::c());
    const std::optional<double> vertical = numberOf(parts[1], QLocale::c());
    if (!horizontal || !vertical || !accepted(*horizontal) || !accepted(*vertical)) {
        return std::nullopt;
    }
    return PrinterScale{rounded(*horizontal), rounded(*vertical)};
}

std::optional<double> ScaleFactor(const QString& measured, double nominalMm)
{
    std::optional<double> length = numberOf(measured, QLocale());
    if (!length) {
        length = numberOf(measured, QLocale::c());
    }
    if (!length || *length <= 0) {
        return std::nullopt;
    }
    const double factor = rounded(nominalMm / *length);
    if (!accepted(factor)) {
        return std::nullopt;
    }
    return factor;
}

double MeasuredLength(double nominalMm, double factor)
{
    return nominalMm / factor;
}
