#pragma once

// Whether a window can be shown: a display to connect to, or a Qt platform chosen
// explicitly, in the environment or with Qt's own "-display" or "-platform" argument.
// Asked before Qt starts, which would otherwise abort without one.
bool DisplayAvailable(int argc, const char* const argv[]);
