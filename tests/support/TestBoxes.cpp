#include "TestBoxes.h"

FixedDestination::FixedDestination(float width, float height, bool printer)
    : m_width(width)
    , m_height(height)
    , m_printer(printer)
{}
