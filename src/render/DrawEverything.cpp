#include "render/DrawEverything.h"

#include "geometry/SpotLayouts.h"
#include "platform/PictureBox.h"

void DrawEverything(Destination& Destination, qint16 Spot, const RenderBoxes& boxes) {
    SpotBoxes spotBoxes{};
    for (std::size_t i = 0; i < spotBoxes.size(); ++i) {
        spotBoxes[i] = boxes.pbTarget[i];
    }
    LayoutSpots(Spot, Destination, spotBoxes);
}
