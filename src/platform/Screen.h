#pragma once

#include <optional>

// The screen as the drawing code measures it: twips (1440 per inch) per pixel, and its
// size in twips. Tests fix the twips per pixel so that no figure depends on the host.
namespace Screen {

float TwipsPerPixelX();
float TwipsPerPixelY();
float Width();
float Height();

// Overrides the density taken from the primary screen; nullopt goes back to it.
void setTwipsPerPixel(std::optional<float> twipsPerPixel);

} // namespace Screen
