#pragma once

#include <optional>

class Box;
class Destination;

// Gives the preview page box the printer page's shape at 95 % of the space it may use,
// centred right of the option panel, and returns the page scale: the box's height over
// the printer page's height. The sizes are the window's inside area and the panel's
// width, in twips. Returns nothing, touching nothing, for a page without height.
std::optional<double> FitPage(float scaleWidth, float scaleHeight, float panelWidth,
                              const Destination& printer, Box& pbPage);
