#include "render/DrawEverything.h"

#include "faces/Faces.h"
#include "geometry/PageOptions.h"
#include "geometry/SpotLayouts.h"
#include "platform/DrawingBox.h"
#include "platform/Printer.h"
#include "platform/SpotBox.h"

#include <algorithm>

namespace {

// For the printer each spot is drawn three times larger and brought back at 0.3333 of
// that size, so the printed spot has three times the screen's pixel density.
constexpr float LargeBoxFactor = 3;
constexpr double LargeScaleFactor = 3.0;
constexpr double TransferFactor = 0.3333;

void drawSpotForPrinter(const PageOptions& options, Printer& printer, const Box& spotBox,
                        SpotBox& large)
{
    large.setHeight(LargeBoxFactor * spotBox.Height());
    large.setWidth(LargeBoxFactor * spotBox.Width());
    large.Cls();
    DrawFace(options, large, large.ScaleWidth() / 2, large.ScaleHeight() / 2,
             options.PageScale * LargeScaleFactor);
    large.setPicture(large.persistentImage());
    printer.PaintPicture(large.Picture(), spotBox.Left(), spotBox.Top(),
                         large.Width() * TransferFactor, large.Height() * TransferFactor);
}

} // namespace

void DrawEverything(const PageOptions& options, Destination& destination, const RenderBoxes& boxes)
{
    SpotBoxes spotBoxes{};
    std::copy(boxes.pbTarget.begin(), boxes.pbTarget.end(), spotBoxes.begin());
    LayoutSpots(options, destination, spotBoxes);

    const int spots = std::min<int>(options.Spots, static_cast<int>(boxes.pbTarget.size()));
    for (int i = 0; i < spots; ++i) {
        if (destination.IsPrinter()) {
            if (auto* printer = dynamic_cast<Printer*>(&destination)) {
                drawSpotForPrinter(options, *printer, *boxes.pbTarget[i],
                                   *boxes.pbInvisiblePrint[i]);
            }
        } else {
            DrawingBox& box = *boxes.pbTarget[i];
            DrawFace(options, box, box.ScaleWidth() / 2, box.ScaleHeight() / 2, options.PageScale);
        }
    }
}
