#pragma once

class Box;
class Destination;

// Gives the preview page box the printer page's shape at 95 % of the space it may use,
// centred right of the option panel, and sets basTarvik.PageScale to the box's height
// over the printer page's height. The sizes are the window's inside area and the
// panel's width, in twips. Returns false, touching nothing, for a page without height.
bool FitPage(float ScaleWidth, float ScaleHeight, float PanelWidth, const Destination& Printer,
             Box& pbPage);
