#pragma once

#include <QString>
#include <QtGlobal>

// The program's run-time state, one record shared by every window and procedure for the
// whole run. Flags are 16-bit integers, -1 true and 0 false.
struct TarvikState {
    QString AppPath;       // folder of the program file, ending in a separator
    QString IniFile;       // "Tarvik.ini" in AppPath or the user's configuration folder
    qint16 MainLoaded = 0; // -1 once the main window has begun to load
    qint16 SavedTop = 0;   // main window's top edge from the settings, twips
    qint16 SavedLeft = 0;  // main window's left edge from the settings, twips
    qint16 ShowSplash = 0; // 0: no splash at start-up
    qint16 AboutMode = 0;  // -1 while the About command prepares the splash form
};

extern TarvikState basTarvik;
