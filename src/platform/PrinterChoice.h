#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

// The printer the user chose for the page, and how it prints it. What is not chosen is
// the printer's own: its paper and orientation, one copy.
struct PrinterChoice {
    QString Name; // empty: the system's default printer
    std::optional<QPageSize> Paper;
    std::optional<QPageLayout::Orientation> Orientation;
    int Copies = 1;
};

// The number of copies one print may ask for.
constexpr int MinCopies = 1;
constexpr int MaxCopies = 99;
