#include "TestBoxes.h"

#include "geometry/PageOptions.h"
#include "geometry/SpotLayouts.h"

FixedDestination::FixedDestination(float width, float height, bool printer)
    : m_width(width)
    , m_height(height)
    , m_printer(printer)
{}

std::array<ExactBox, 6> LayoutOnSheet(int spots, float width, float height)
{
    std::array<ExactBox, 6> boxes;
    SpotBoxes pointers{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        pointers[i] = &boxes[i];
    }
    LayoutSpots(PageOptions{.Spots = static_cast<qint16>(spots), .PageScale = 1.0},
                FixedDestination(width, height, true), pointers);
    return boxes;
}
