#include "platform/Display.h"

#include <QtGlobal>

#include <cstring>

bool DisplayAvailable(int argc, const char* const argv[])
{
    // Qt reads these two with one dash or two, followed by their value.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* name = std::strncmp(argv[i], "--", 2) == 0 ? argv[i] + 1 : argv[i];
        if (std::strcmp(name, "-display") == 0 || std::strcmp(name, "-platform") == 0) {
            return true;
        }
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
