#pragma once

#include "app/PrinterScale.h"
#include "platform/Printer.h"
#include "platform/PrinterChoice.h"
#include "platform/ProfileFile.h"

#include <QString>
#include <optional>

class frmTarvik;

// The settings file "Tarvik.ini", beside the program or in the user's configuration folder
// (see SettingsFolder): whether the splash screen is shown
// at start-up, and where the main window stands. They work on the fields AppPath,
// IniFile, ShowSplash, SavedTop and SavedLeft of basTarvik. Reading and writing never
// report anything: missing or unusable values give defaults, and a write that fails
// leaves the run going on with the values in memory.

// Sets AppPath to the folder of the running executable, ending in "/", and IniFile to
// "Tarvik.ini" in the folder that SettingsFolder picks for it.
void InitSettingsPath();
// The same for a given folder of the executable and of the settings file; the settings
// file sits beside the executable when Folder is empty.
void InitSettingsPath(const QString& ExecutableFolder, const QString& Folder = {});

// Whether FileName is a settings file that can be read: a folder, FIFO or device of that
// name, or a file too large to be one, does not count.
bool FileExists(const QString& FileName);

// One value from IniFile, cut at a NUL character and without spaces at either end, or
// Default when the file, the section or the key is missing.
QString ReadIni(const QString& Section, const QString& Key, const QString& Default);

// Writes one value into IniFile.
void WriteIni(const QString& Section, const QString& Key, const QString& Value);
// Writes values of one section into IniFile, in one replacement of the file.
void WriteIni(const QString& Section, const QList<ProfileFile::KeyValue>& Values);

// Whether IniFile holds a place for the main window: both "Top" and "Left" in "Position".
bool HasSavedPosition();

// Reads ShowSplash, SavedTop and SavedLeft (the window's place is the default for the
// last two), and writes the file when it is not there yet.
void LoadSettings(const frmTarvik& window);

// Writes ShowSplash, then the window's current top and left edges together.
void SaveSettings(const frmTarvik& window);

// Reads ShowSplash only, before the main window exists; -1 when it is not in the file.
void LoadSplashSetting();

// The printer chosen under Print Setup, from section "Printer": "Name", "Paper" (Qt's
// page-size key, such as "A4"), "Orientation" ("Portrait" or "Landscape") and "Copies"
// (1 to 99). A key that is missing or unusable leaves the printer's own value.
PrinterChoice ReadPrinterChoice();
// Writes all four keys of the choice in one replacement of the file.
void WritePrinterChoice(const PrinterChoice& choice);
// The printer the choice in the settings file names, or the default printer.
Printer ChosenPrinter();

// Whether a printer's name can be a key of section "Printer Scale".
bool PrinterScaleStorable(const QString& printerName);
// The correction kept for the printer in section "Printer Scale", keyed by its name;
// nullopt when there is none or its value is unusable.
std::optional<PrinterScale> ReadPrinterScale(const QString& printerName);
// Stores or removes the printer's correction; false when the file was not changed.
[[nodiscard]] bool WritePrinterScale(const QString& printerName, const PrinterScale& scale);
[[nodiscard]] bool RemovePrinterScale(const QString& printerName);
