#include "app/CommandLine.h"
#include "app/Settings.h"
#include "app/frmTarvik.h"
#include "platform/Display.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc > 1) {
        return RunCommandLine(argc, argv);
    }
    if (!DisplayAvailable()) {
        std::fputs("Tarvik needs a graphical desktop to show its window, and none was found "
                   "(DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    QApplication::setApplicationVersion(QStringLiteral(TARVIK_VERSION_STRING));
    // The main window's load needs the settings path and the splash setting.
    InitSettingsPath();
    LoadSplashSetting();
    frmTarvik window;
    window.Form_Load();
    return QApplication::exec();
}
