#include "platform/Printer.h"

#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <array>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double MillimetresPerInch = 25.4;
constexpr double TwipsPerPoint = 20.0;

double toTwips(qreal length, QPageSize::Unit unit) {
    switch (unit) {
    case QPageSize::Inch:
        return length * TwipsPerInch;
    case QPageSize::Point:
        return length * TwipsPerPoint;
    default:
        return length * TwipsPerInch / MillimetresPerInch;
    }
}

QString localeName() {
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
    , m_outputFileName(std::move(outputFileName)) {
    const QSizeF sheet = SheetTwips(m_pageSize);
    const bool landscape = m_orientation == QPageLayout::Landscape;
    m_width = static_cast<float>(landscape ? sheet.height() : sheet.width());
    m_height = static_cast<float>(landscape ? sheet.width() : sheet.height());
}

Printer Printer::SystemDefault() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return Printer(Kind::BuiltInPdf, {}, LocalePaper(), QPageLayout::Portrait, {});
    }
    // Qt does not take a CUPS queue's default paper by itself, so ask for it.
    QPageSize paper = info.defaultPageSize();
    if (!paper.isValid()) {
        paper = LocalePaper();
    }
    return Printer(Kind::System, info.printerName(), paper, QPageLayout::Portrait, {});
}

Printer Printer::PdfFile(const QString& fileName, const QPageSize& pageSize,
                         QPageLayout::Orientation orientation) {
    return Printer(Kind::PdfFile, {}, pageSize, orientation, fileName);
}

std::unique_ptr<QPrinter> Printer::makeQPrinter() const {
    std::unique_ptr<QPrinter> printer;
    if (m_kind == Kind::System) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_deviceName),
                                             QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_outputFileName);
    }
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(m_pageSize, m_orientation, QMarginsF()));
    return printer;
}

QPageSize LocalePaper() {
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

QSizeF SheetTwips(const QPageSize& pageSize) {
    QPageSize::Unit unit = pageSize.definitionUnits();
    QSizeF size = pageSize.definitionSize();
    if (unit != QPageSize::Inch && unit != QPageSize::Point && unit != QPageSize::Millimeter) {
        unit = QPageSize::Millimeter;
        size = pageSize.size(unit);
    }
    return {std::round(toTwips(size.width(), unit)), std::round(toTwips(size.height(), unit))};
}
