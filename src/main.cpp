#include "app/CommandLine.h"
#include "app/Forms.h"
#include "app/Program.h"
#include "platform/Display.h"
#include "platform/InstanceLock.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (IsCommandLine(argc, argv)) {
        return RunCommandLine(argc, argv);
    }
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("Tarvik needs a graphical desktop to show its window, and none was found "
                   "(DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    QApplication::setApplicationVersion(QStringLiteral(TARVIK_VERSION_STRING));
    // The installed desktop entry, which desktops match to the window.
    QApplication::setDesktopFileName(QStringLiteral("io.github.tarvik.Tarvik"));
    // The windows end the program themselves: the main window when it closes, the
    // start-up splash when it closes before the main window is there.
    QApplication::setQuitOnLastWindowClosed(false);

    const InstanceLock instance(QStringLiteral("Tarvik"));
    Program.PrevInstance = instance.PrevInstance();
    const FormsScope forms;
    ShowStartupForm();
    return Program.Ended ? 0 : QApplication::exec();
}
