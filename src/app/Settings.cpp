#include "app/Settings.h"

#include "app/FileLocations.h"
#include "app/NumberText.h"
#include "app/basTarvik.h"
#include "app/frmTarvik.h"
#include "platform/ProfileFile.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

const QString Startup = QStringLiteral("Startup");
const QString ShowSplashScreen = QStringLiteral("ShowSplashScreen");
const QString Position = QStringLiteral("Position");
const QString Top = QStringLiteral("Top");
const QString Left = QStringLiteral("Left");
const QString PrinterSection = QStringLiteral("Printer");
const QString Name = QStringLiteral("Name");
const QString Paper = QStringLiteral("Paper");
const QString Orientation = QStringLiteral("Orientation");
const QString Copies = QStringLiteral("Copies");
const QString PrinterScaleSection = QStringLiteral("Printer Scale");
const QString PortraitText = QStringLiteral("Portrait");
const QString LandscapeText = QStringLiteral("Landscape");

// A number setting. A stored number that does not fit its 16-bit field (a hand-edited
// file) counts as missing, so the default applies.
qint16 ReadNumber(const QString& Section, const QString& Key, const QString& Default)
{
    if (const auto stored = FitInt16(NumberValue(ReadIni(Section, Key, Default)))) {
        return *stored;
    }
    // Only a window beyond 32767 twips gives a default that does not fit: the nearest
    // value that does.
    return static_cast<qint16>(std::clamp<double>(NumberValue(Default),
                                                  std::numeric_limits<qint16>::min(),
                                                  std::numeric_limits<qint16>::max()));
}

// The paper whose key is `key`, in any letter case.
std::optional<QPageSize> paperOf(const QString& key)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (size != QPageSize::Custom &&
            QPageSize::key(size).compare(key, Qt::CaseInsensitive) == 0) {
            return QPageSize(size);
        }
    }
    return std::nullopt;
}

std::optional<QPageLayout::Orientation> orientationOf(const QString& text)
{
    if (text.compare(PortraitText, Qt::CaseInsensitive) == 0) {
        return QPageLayout::Portrait;
    }
    if (text.compare(LandscapeText, Qt::CaseInsensitive) == 0) {
        return QPageLayout::Landscape;
    }
    return std::nullopt;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder;
}

} // namespace

void InitSettingsPath()
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    InitSettingsPath(executableFolder, SettingsFolder(executableFolder));
}

void InitSettingsPath(const QString& ExecutableFolder, const QString& Folder)
{
    basTarvik.AppPath = withSeparator(ExecutableFolder);
    basTarvik.IniFile = (Folder.isEmpty() ? basTarvik.AppPath : withSeparator(Folder)) +
                        QStringLiteral("Tarvik.ini");
}

bool FileExists(const QString& FileName)
{
    QFile file;
    return OpenRegularFile(FileName, ProfileFile::MaxFileSize, file).outcome ==
           RegularFileResult::Outcome::Done;
}

QString ReadIni(const QString& Section, const QString& Key, const QString& Default)
{
    QString value = ProfileFile::ReadString(basTarvik.IniFile, Section, Key, Default);
    if (const qsizetype nul = value.indexOf(QChar(0)); nul >= 0) {
        value.truncate(nul);
    }
    return value.trimmed();
}

void WriteIni(const QString& Section, const QString& Key, const QString& Value)
{
    WriteIni(Section, {{Key, Value}});
}

void WriteIni(const QString& Section, const QList<ProfileFile::KeyValue>& Values)
{
    // The user's configuration folder may not be there yet.
    QDir().mkpath(QFileInfo(basTarvik.IniFile).absolutePath());
    // A failed write goes unnoticed: the run goes on with the values in memory, and the
    // next run reads the defaults.
    static_cast<void>(ProfileFile::WriteStrings(basTarvik.IniFile, Section, Values));
}

bool HasSavedPosition()
{
    // No value read from the file holds a line break, so this default stands for a
    // missing key.
    const QString missing = QStringLiteral("\n");
    return ProfileFile::ReadString(basTarvik.IniFile, Position, Top, missing) != missing &&
           ProfileFile::ReadString(basTarvik.IniFile, Position, Left, missing) != missing;
}

void LoadSettings(const frmTarvik& window)
{
    basTarvik.ShowSplash = ReadNumber(Startup, ShowSplashScreen, QStringLiteral("1"));
    basTarvik.SavedTop = ReadNumber(Position, Top, NumberText(window.Top()));
    basTarvik.SavedLeft = ReadNumber(Position, Left, NumberText(window.Left()));
    if (!FileExists(basTarvik.IniFile)) {
        SaveSettings(window);
    }
}

void SaveSettings(const frmTarvik& window)
{
    WriteIni(Startup, ShowSplashScreen, NumberText(basTarvik.ShowSplash));
    // Top and left in one replacement of the file: a program killed while saving leaves the
    // old place or the new one, never one edge of each.
    WriteIni(Position, {{Top, NumberText(window.Top())}, {Left, NumberText(window.Left())}});
}

void LoadSplashSetting()
{
    basTarvik.ShowSplash = ReadNumber(Startup, ShowSplashScreen, QStringLiteral("-1"));
}

PrinterChoice ReadPrinterChoice()
{
    PrinterChoice choice;
    choice.Name = ReadIni(PrinterSection, Name, QString());
    choice.Paper = paperOf(ReadIni(PrinterSection, Paper, QString()));
    choice.Orientation = orientationOf(ReadIni(PrinterSection, Orientation, QString()));
    bool number = false;
    const int copies = ReadIni(PrinterSection, Copies, QString()).toInt(&number);
    if (number && copies >= MinCopies && copies <= MaxCopies) {
        choice.Copies = copies;
    }
    return choice;
}

void WritePrinterChoice(const PrinterChoice& choice)
{
    const QPageLayout::Orientation orientation =
        choice.Orientation.value_or(QPageLayout::Portrait);
    WriteIni(PrinterSection,
             {{Name, choice.Name},
              {Paper, choice.Paper ? choice.Paper->key() : QString()},
              {Orientation, orientation == QPageLayout::Landscape ? LandscapeText : PortraitText},
              {Copies, QString::number(choice.Copies)}});
}

Printer ChosenPrinter()
{
    return Printer::Chosen(ReadPrinterChoice());
}

bool PrinterScaleStorable(const QString& printerName)
{
    return ProfileFile::UsableKey(printerName);
}

std::optional<PrinterScale> ReadPrinterScale(const QString& printerName)
{
    if (!PrinterScaleStorable(printerName)) {
        return std::nullopt;
    }
    return PrinterScale::fromText(ReadIni(PrinterScaleSection, printerName, QString()));
}

bool WritePrinterScale(const QString& printerName, const PrinterScale& scale)
{
    QDir().mkpath(QFileInfo(basTarvik.IniFile).absolutePath());
    return ProfileFile::WriteString(basTarvik.IniFile, PrinterScaleSection, printerName,
                                    scale.text());
}

bool RemovePrinterScale(const QString& printerName)
{
    return ProfileFile::DeleteKey(basTarvik.IniFile, PrinterScaleSection, printerName);
}
