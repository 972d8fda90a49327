#pragma once

#include <QString>
#include <QtGlobal>

// The program's run-time state, one record shared by every window and procedure for the
// whole run. Flags are 16-bit integers, -1 true and 0 false.
struct TarvikState {
    QString AppPath;        // folder of the program file, ending in a separator
    QString IniFile;        // "Tarvik.ini" in AppPath or the user's configuration folder
    double PageScale = 0.0; // preview twips per twip of paper; 1.0 while printing
    qint16 ColorMode = 0;   // 1 colour, 2 gray shades, 3 black and white
    qint16 TargetType = 0;  // 1 Vegas 3-spot, 2 NFAA 4-spot, 3 NFAA 5-spot
    qint16 MainLoaded = 0;  // -1 once the main window has begun to load
    qint16 Printing = 0;    // -1 while the Print command draws for the printer
    qint16 SavedTop = 0;    // main window's top edge from the settings, twips
    qint16 SavedLeft = 0;   // main window's left edge from the settings, twips
    qint16 ShowSplash = 0;  // 0: no splash at start-up
    qint16 AboutMode = 0;   // -1 while the About command prepares the splash form
};

extern TarvikState basTarvik;
