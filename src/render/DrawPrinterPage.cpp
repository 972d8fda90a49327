#include "render/DrawPrinterPage.h"

#include "faces/Palette.h"
#include "geometry/PageOptions.h"
#include "platform/Printer.h"
#include "platform/SpotBox.h"
#include "render/DrawEverything.h"

#include <memory>

void DrawPrinterPage(const PageOptions& options, Printer& printer)
{
    // Layouts and faces work in printer twips while the page is drawn for paper.
    PageOptions paper = options;
    paper.PageScale = 1.0;
    paper.Printing = true;

    // The boxes live as long as the print: the large pictures are let go with them.
    std::array<std::unique_ptr<SpotBox>, 6> spotBoxes;
    std::array<std::unique_ptr<SpotBox>, 6> drawingBoxes;
    RenderBoxes boxes{};
    for (std::size_t i = 0; i < spotBoxes.size(); ++i) {
        spotBoxes[i] = std::make_unique<SpotBox>(Palette::White);
        drawingBoxes[i] = std::make_unique<SpotBox>(Palette::White);
        boxes.pbTarget[i] = spotBoxes[i].get();
        boxes.pbInvisiblePrint[i] = drawingBoxes[i].get();
    }
    DrawEverything(paper, printer, boxes);
}
