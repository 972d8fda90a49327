#pragma once

// Whether a window can be shown: a display to connect to, or a Qt platform chosen
// explicitly. Asked before Qt starts, which would otherwise abort without one.
bool DisplayAvailable();
