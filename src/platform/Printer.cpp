#include "platform/Printer.h"

#include "platform/CupsQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double MillimetresPerInch = 25.4;
constexpr double TwipsPerPoint = 20.0;

double toTwips(qreal length, QPageSize::Unit unit)
{
    switch (unit) {
    case QPageSize::Inch:
        return length * TwipsPerInch;
    case QPageSize::Point:
        return length * TwipsPerPoint;
    default:
        return length * TwipsPerInch / MillimetresPerInch;
    }
}

QString localeName()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QLocale::system().name();
}

} // namespace

Printer::Printer(Kind kind, QString deviceName, QPageSize pageSize,
                 QPageLayout::Orientation orientation, QString outputFileName)
    : m_kind(kind)
    , m_deviceName(std::move(deviceName))
    , m_pageSize(std::move(pageSize))
    , m_orientation(orientation)
    , m_outputFileName(std::move(outputFileName))
{
    const QSizeF sheet = SheetTwips(m_pageSize);
    const bool landscape = m_orientation == QPageLayout::Landscape;
    m_width = static_cast<float>(landscape ? sheet.height() : sheet.width());
    m_height = static_cast<float>(landscape ? sheet.width() : sheet.height());
}

Printer Printer::SystemDefault()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return Printer(Kind::BuiltInPdf, {}, LocalePaper(), QPageLayout::Portrait, {});
    }
    // Qt does not take a CUPS queue's default paper by itself, so ask for it.
    QPageSize paper = info.defaultPageSize();
    if (!paper.isValid()) {
        paper = LocalePaper();
    }
    // Nor its orientation.
    const QPageLayout::Orientation orientation = CupsQueuePrintsLandscape(info.printerName())
                                                     ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
    return Printer(Kind::System, info.printerName(), paper, orientation, {});
}

Printer Printer::PdfFile(const QString& fileName, const QPageSize& pageSize,
                         QPageLayout::Orientation orientation)
{
    return Printer(Kind::PdfFile, {}, pageSize, orientation, fileName);
}

struct Printer::Job {
    QTemporaryFile pdf; // what Qt's print engine writes
    QString finalName;  // where a PDF printer's page goes
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
};

Printer::~Printer() = default;

Printer::Printer(const Printer& other)
    : Destination(other)
    , m_kind(other.m_kind)
    , m_deviceName(other.m_deviceName)
    , m_pageSize(other.m_pageSize)
    , m_orientation(other.m_orientation)
    , m_outputFileName(other.m_outputFileName)
    , m_width(other.m_width)
    , m_height(other.m_height)
{}

Printer& Printer::operator=(const Printer& other)
{
    if (this != &other) {
        *this = Printer(other);
    }
    return *this;
}
Printer::Printer(Printer&&) noexcept = default;
Printer& Printer::operator=(Printer&&) noexcept = default;

QString Printer::DisplayName() const
{
    switch (m_kind) {
    case Kind::System:
        return m_deviceName;
    case Kind::BuiltInPdf:
        return QStringLiteral("the built-in PDF printer");
    case Kind::PdfFile:
        break;
    }
    return QDir::toNativeSeparators(m_outputFileName);
}

bool Printer::startJob()
{
    m_job = std::make_unique<Job>();
    m_error.clear();
    m_writtenFile.clear();
    QString folder;
    switch (m_kind) {
    case Kind::System:
        folder = QDir::tempPath();
        break;
    case Kind::BuiltInPdf:
        m_job->finalName =
            ReserveNewFile(DocumentsFolder(), QStringLiteral("Tarvik page"), &m_error);
        if (m_job->finalName.isEmpty()) {
            return false;
        }
        folder = QFileInfo(m_job->finalName).absolutePath();
        break;
    case Kind::PdfFile:
        m_job->finalName = QFileInfo(m_outputFileName).absoluteFilePath();
        folder = QFileInfo(m_job->finalName).absolutePath();
        break;
    }
    // The page is written beside its final place and renamed there when complete.
    m_job->pdf.setFileTemplate(folder + QStringLiteral("/.tarvik-XXXXXX.pdf"));
    if (!m_job->pdf.open()) {
        m_error = QStringLiteral("cannot write in %1: %2")
                      .arg(QDir::toNativeSeparators(folder), m_job->pdf.errorString());
        return false;
    }
    m_job->pdf.close();

    QPrinter& printer = m_job->printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_job->pdf.fileName());
    printer.setDocName(QStringLiteral("Tarvik page"));
    printer.setCreator(QStringLiteral("Tarvik"));
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(m_pageSize, m_orientation, QMarginsF()));
    if (!m_job->painter.begin(&printer)) {
        m_error = QStringLiteral("the print engine could not start the page");
        return false;
    }
    // Twips from the sheet's top-left corner.
    const qreal devicePerTwip = printer.resolution() / 1440.0;
    m_job->painter.scale(devicePerTwip, devicePerTwip);
    m_job->painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The spots go into the PDF as they were drawn: a lossy (JPEG) picture would put
    // noise of thousands of colours on every ring edge of a face of a few flat colours.
    m_job->painter.setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

void Printer::PaintPicture(const QImage& picture, float X, float Y, double Width, double Height)
{
    if (!m_job && !startJob()) {
        return;
    }
    if (!m_job->painter.isActive()) {
        return;
    }
    m_job->painter.drawImage(QRectF(X, Y, Width, Height), picture);
}

bool Printer::EndDoc()
{
    if (!m_job) {
        return true;
    }
    const std::unique_ptr<Job> job = std::move(m_job);
    if (!m_error.isEmpty()) {
        return false;
    }
    if (!job->painter.end() || job->printer.printerState() == QPrinter::Error ||
        QFileInfo(job->pdf.fileName()).size() == 0) {
        m_error = QStringLiteral("the page could not be written");
        return false;
    }
    if (m_kind == Kind::System) {
        m_error = SubmitToCupsQueue(m_deviceName, job->pdf.fileName(),
                                    QStringLiteral("Tarvik page"), m_pageSize);
        return m_error.isEmpty();
    }
    job->pdf.setAutoRemove(false);
    if (std::rename(QFile::encodeName(job->pdf.fileName()).constData(),
                    QFile::encodeName(job->finalName).constData()) != 0) {
        m_error = QStringLiteral("cannot write %1: %2")
                      .arg(QDir::toNativeSeparators(job->finalName),
                           QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(job->pdf.fileName());
        if (m_kind == Kind::BuiltInPdf) {
            QFile::remove(job->finalName);
        }
        return false;
    }
    m_writtenFile = job->finalName;
    return true;
}

QString DocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    QDir().mkpath(folder);
    return folder;
}

QString ReserveNewFile(const QString& folder, const QString& baseName, QString* error)
{
    const QDir dir(folder);
    for (int number = 1; number < 10000; ++number) {
        const QString name = number == 1 ? baseName + QStringLiteral(".pdf")
                                         : QStringLiteral("%1 %2.pdf").arg(baseName).arg(number);
        QFile file(dir.filePath(name));
        // Created only if it does not exist yet: an existing file is never replaced.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return file.fileName();
        }
        if (!file.exists()) {
            *error = QStringLiteral("cannot write in %1: %2")
                         .arg(QDir::toNativeSeparators(folder), file.errorString());
            return {};
        }
    }
    *error = QStringLiteral("too many pages in %1 already").arg(QDir::toNativeSeparators(folder));
    return {};
}

QPageSize LocalePaper()
{
    // The territories that print on Letter, after the Unicode locale data.
    static constexpr std::array letterTerritories{
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Belize,
        QLocale::Chile,        QLocale::Colombia,   QLocale::CostaRica, QLocale::Guatemala,
        QLocale::Nicaragua,    QLocale::Panama,     QLocale::Peru,      QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::ElSalvador, QLocale::Venezuela};
    const QLocale::Territory territory = QLocale(localeName()).territory();
    for (const QLocale::Territory letter : letterTerritories) {
        if (territory == letter) {
            return QPageSize(QPageSize::Letter);
        }
    }
    return QPageSize(QPageSize::A4);
}

QSizeF SheetTwips(const QPageSize& pageSize)
{
    QPageSize::Unit unit = pageSize.definitionUnits();
    QSizeF size = pageSize.definitionSize();
    if (unit != QPageSize::Inch && unit != QPageSize::Point && unit != QPageSize::Millimeter) {
        unit = QPageSize::Millimeter;
        size = pageSize.size(unit);
    }
    return {std::round(toTwips(size.width(), unit)), std::round(toTwips(size.height(), unit))};
}
