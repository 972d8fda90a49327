#pragma once

#include "platform/Box.h"
#include "platform/Surface.h"

// A box that places a spot on its page and is drawn on: the preview's picture boxes and
// the boxes of a page made for the printer.
class DrawingBox : public Box, public Surface {
protected:
    DrawingBox() = default;
    DrawingBox(const DrawingBox&) = default;
    DrawingBox& operator=(const DrawingBox&) = default;
};
