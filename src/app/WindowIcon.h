#pragma once

#include <QIcon>

// The program's icon, drawn from the SVG file that is installed for the desktop: a target
// face with blue, red and gold zones, a black X and an arrow in the gold.
QIcon TargetIcon();
