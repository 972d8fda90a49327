#pragma once

#include <QSizeF>

class Printer;
class QPainter;

// The calibration page shows how true a printer prints lengths: a horizontal and a
// vertical ruler, a tick every millimetre, a longer one every 5 mm and a number every
// 10 mm, each with its nominal length beside it, and a line telling the user to measure
// them and enter the lengths under Printer Scale.

struct CalibrationRulers {
    int HorizontalMm = 0;
    int VerticalMm = 0;
};

// The rulers' nominal lengths on a sheet of this size in twips: 150 and 200 mm, or, on
// smaller paper, the longest whole 10 mm that fit inside the half-inch margins beside
// each other.
CalibrationRulers CalibrationRulerLengths(QSizeF sheetTwips);

// Draws the page on a painter whose units are twips from the sheet's top-left corner.
void DrawCalibrationPage(QPainter& painter, QSizeF sheetTwips);

// Draws the page on the printer's sheet; the caller ends the page.
void PaintCalibrationPage(Printer& printer);
