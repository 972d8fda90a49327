#pragma once

#include <QImage>
#include <QList>
#include <optional>

// Reads the two rulers of a printed calibration page back from a page image, without the
// drawing code: each ruler is the longest straight line across (or down) the page, and
// its ticks cross a line drawn 1 mm from it (every tick) and 4.25 mm from it (the 10 mm
// ticks, which alone are longer than that).

struct PrintedRuler {
    // Where each tick's middle is, in millimetres from the sheet's left edge for the
    // horizontal ruler and from its top edge for the vertical one, in order.
    QList<double> ticks;
    QList<double> tenMillimetreTicks;
};

struct PrintedRulers {
    PrintedRuler horizontal; // its ticks hang down from its line
    PrintedRuler vertical;   // its ticks point right
};

// The rulers on a page image rendered at `dpi`; nullopt when no ruler line is found.
std::optional<PrintedRulers> FindPrintedRulers(const QImage& page, double dpi);

// How far the ticks stray from evenly spaced ones `spacingMm` apart, starting at the
// first tick: the largest difference, in millimetres.
double LargestTickError(const QList<double>& ticks, double spacingMm);
