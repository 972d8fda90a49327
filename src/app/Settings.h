#pragma once

#include "platform/ProfileFile.h"

#include <QString>
#include <QtGlobal>

// The settings file "Tarvik.ini", beside the program or in the user's configuration folder
// (see SettingsFolder): whether the splash screen is shown at start-up, and where the
// main window stands. The file's path and the values travel as arguments; the windows
// keep what they read in basTarvik. Reading and writing never report anything: missing
// or unusable values give defaults, and a write that fails leaves the run going on with
// the values in memory.

// Where a window stands: its outer top-left corner, in twips of the screen.
struct WindowPlace {
    float Top = 0.0f;
    float Left = 0.0f;
};

// What the settings file holds, as the program keeps it (ShowSplash 0 is off).
struct SettingsValues {
    qint16 ShowSplash = 1;
    qint16 SavedTop = 0;
    qint16 SavedLeft = 0;
};

// Sets basTarvik's AppPath to the folder of the running executable, ending in "/", and
// IniFile to "Tarvik.ini" in the folder that SettingsFolder picks for it.
void InitSettingsPath();
// The same for a given folder of the executable and of the settings file; the settings
// file sits beside the executable when `folder` is empty.
void InitSettingsPath(const QString& executableFolder, const QString& folder = {});

// Whether fileName is a settings file that can be read: a folder, FIFO or device of that
// name, or a file too large to be one, does not count.
bool FileExists(const QString& fileName);

// One value from the file, cut at a NUL character and without spaces at either end, or
// defaultValue when the file, the section or the key is missing.
QString ReadIni(const QString& iniFile, const QString& section, const QString& key,
                const QString& defaultValue);

// Writes one value into the file.
void WriteIni(const QString& iniFile, const QString& section, const QString& key,
              const QString& value);
// Writes values of one section into the file, in one replacement of the file.
void WriteIni(const QString& iniFile, const QString& section,
              const QList<ProfileFile::KeyValue>& values);

// Whether the file holds a place for the main window: both "Top" and "Left" in
// "Position".
bool HasSavedPosition(const QString& iniFile);

// Reads the splash switch and the saved place (the window's current place is the default
// for the latter), and writes the file when it is not there yet.
SettingsValues LoadSettings(const QString& iniFile, WindowPlace current);

// Writes the splash switch, then the window's place, top and left together.
void SaveSettings(const QString& iniFile, qint16 showSplash, WindowPlace place);

// Reads the splash switch only, before the main window exists; -1 when it is not in the
// file.
qint16 LoadSplashSetting(const QString& iniFile);
