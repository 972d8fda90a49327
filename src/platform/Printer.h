#pragma once

#include "platform/Destination.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>

class QPrinter;

// The printer a page goes to, described by its sheet: the system's default printer, or,
// where no printer is installed, a built-in PDF printer with the paper of the user's
// locale; tests use a PDF file with a chosen paper. Width and Height are the whole
// sheet in twips.
class Printer final : public Destination {
public:
    enum class Kind { System, BuiltInPdf, PdfFile };

    static Printer SystemDefault();
    static Printer PdfFile(const QString& fileName, const QPageSize& pageSize,
                           QPageLayout::Orientation orientation);

    float Width() const override { return m_width; }
    float Height() const override { return m_height; }
    bool IsPrinter() const override { return true; }

    Kind kind() const { return m_kind; }
    // The queue name of a system printer; empty for the PDF printers.
    const QString& DeviceName() const { return m_deviceName; }
    const QPageSize& pageSize() const { return m_pageSize; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    const QString& outputFileName() const { return m_outputFileName; }

    // A QPrinter for one print job on this printer: high resolution, full-sheet
    // coordinates, this paper and orientation.
    std::unique_ptr<QPrinter> makeQPrinter() const;

private:
    Printer(Kind kind, QString deviceName, QPageSize pageSize, QPageLayout::Orientation orientation,
            QString outputFileName);

    Kind m_kind;
    QString m_deviceName;
    QPageSize m_pageSize;
    QPageLayout::Orientation m_orientation;
    QString m_outputFileName;
    float m_width = 0.0f;
    float m_height = 0.0f;
};

// Letter where the user's locale prints on Letter, A4 elsewhere.
QPageSize LocalePaper();

// The sheet of a paper in whole twips, portrait.
QSizeF SheetTwips(const QPageSize& pageSize);
