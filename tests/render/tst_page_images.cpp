#include "TarvikProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

// The pictures of every page the command line can print on Letter and A4, pixel for
// pixel as the table recorded them. The drawing is deterministic, so any change of a
// single pixel in a face, a layout or the transfer to the page shows here. The images are
// compared as decoded by poppler's pdfimages (into PPM files, which cost no compression),
// not as PDF bytes, which carry dates and compression choices.
//
// The pages are printed two at a time before the rows compare them.
//
// After a change that is meant to alter the pictures, run the test with
// TARVIK_WRITE_PAGE_IMAGES=1 to write the table anew, and look at the pages first.
class PageImagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pageImages_data();
    void pageImages();
    void cleanupTestCase();

private:
    void printEveryPage();

    // The number of images and their hash, or why there is none.
    struct Printed {
        QString images;
        QString failure;
    };

    QTemporaryDir m_dir;
    QMap<QString, QString> m_expected;
    QMap<QString, Printed> m_actual;
};

namespace {

const QString TablePath = QStringLiteral(TARVIK_PAGE_IMAGES_TABLE);

// Poppler's pdfimages writes every image of the PDF file under the prefix.
bool extractImages(const QString& pdf, const QString& prefix, QString& failure)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {pdf, prefix});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        failure = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

// One hash over every image of the page in the order pdfimages wrote them: each one's
// size and its pixels as 32-bit ARGB.
QString hashOfImages(const QString& folder, QString& failure)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.ppm"), QStringLiteral("*.pbm")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        failure = QStringLiteral("the page holds no image");
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : names) {
        const QImage decoded(dir.filePath(name));
        if (decoded.isNull()) {
            failure = QStringLiteral("pdfimages wrote an unreadable %1").arg(name);
            return {};
        }
        const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
        const QByteArray size =
            QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ';';
        hash.addData(size);
        for (int y = 0; y < image.height(); ++y) {
            hash.addData(
                QByteArrayView(image.constScanLine(y), static_cast<qsizetype>(image.width()) * 4));
        }
    }
    return QString::number(names.size()) + u' ' + QString::fromLatin1(hash.result().toHex());
}

struct PageCase {
    QString paper;
    QString face;
    QString color;
    int spots = 1;

    QString key() const
    {
        return QStringList{paper, face, color, QString::number(spots)}.join(u' ');
    }
};

std::vector<PageCase> allPages()
{
    std::vector<PageCase> pages;
    for (const char* paper : {"letter", "a4"}) {
        for (const char* face : {"vegas3", "nfaa4", "nfaa5"}) {
            for (const char* color : {"color", "gray", "bw"}) {
                for (int spots = 1; spots <= 6; ++spots) {
                    pages.push_back({QString::fromLatin1(paper), QString::fromLatin1(face),
                                     QString::fromLatin1(color), spots});
                }
            }
        }
    }
    return pages;
}

// Prints the page with the real program and hashes its images; the failure says why
// there is no hash.
QString printAndHash(const PageCase& page, const QString& root, QString& failure)
{
    const QString folder = root + u'/' + page.key().replace(u' ', u'-');
    const QString pdf = folder + QStringLiteral("/page.pdf");
    const QString images = folder + QStringLiteral("/images");
    if (!QDir().mkpath(images)) {
        failure = QStringLiteral("no folder %1").arg(images);
        return {};
    }
    const CommandLineRun printed =
        runTarvik({QStringLiteral("--print-to-file"), pdf, QStringLiteral("--paper"), page.paper,
                   QStringLiteral("--face"), page.face, QStringLiteral("--color"), page.color,
                   QStringLiteral("--spots"), QString::number(page.spots)},
                  folder);
    if (printed.exitCode != 0) {
        failure = printed.err;
        return {};
    }
    if (!extractImages(pdf, images + QStringLiteral("/image"), failure)) {
        return {};
    }
    const QString hash = hashOfImages(images, failure);
    QDir(folder).removeRecursively();
    return hash;
}

} // namespace

void PageImagesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile table(TablePath);
    if (table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) {
                continue;
            }
            // paper face colour spots: images hash
            const QStringList fields = line.split(u' ');
            QCOMPARE(fields.size(), 6);
            m_expected.insert(fields.mid(0, 4).join(u' '), fields.mid(4).join(u' '));
        }
    } else {
        QVERIFY2(qEnvironmentVariableIsSet("TARVIK_WRITE_PAGE_IMAGES"),
                 qPrintable(QStringLiteral("no table at ") + TablePath));
    }
    printEveryPage();
}

void PageImagesTest::printEveryPage()
{
    const std::vector<PageCase> pages = allPages();
    std::vector<Printed> printed(pages.size());
    std::atomic<std::size_t> next = 0;
    const QString root = m_dir.path();
    const auto work = [&] {
        for (std::size_t i = next++; i < pages.size(); i = next++) {
            printed[i].images = printAndHash(pages[i], root, printed[i].failure);
        }
    };
    std::thread other(work);
    work();
    other.join();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        m_actual.insert(pages[i].key(), printed[i]);
    }
}

void PageImagesTest::pageImages_data()
{
    QTest::addColumn<QString>("key");
    for (const PageCase& page : allPages()) {
        QTest::newRow(qPrintable(page.key())) << page.key();
    }
}

void PageImagesTest::pageImages()
{
    QFETCH(QString, key);
    QVERIFY(m_actual.contains(key));
    const Printed& printed = m_actual.value(key);
    QVERIFY2(printed.failure.isEmpty(), qPrintable(printed.failure));
    if (!qEnvironmentVariableIsSet("TARVIK_WRITE_PAGE_IMAGES")) {
        QVERIFY2(m_expected.contains(key), "the table has no line for this page");
        QCOMPARE(printed.images, m_expected.value(key));
    }
}

void PageImagesTest::cleanupTestCase()
{
    if (!qEnvironmentVariableIsSet("TARVIK_WRITE_PAGE_IMAGES")) {
        return;
    }
    QFile table(TablePath);
    QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    table.write("# The pictures of each printed page: paper face colour spots, then the number\n"
                "# of images pdfimages finds and one SHA-256 over their decoded pixels.\n"
                "# Written by tst_page_images with TARVIK_WRITE_PAGE_IMAGES=1.\n");
    for (auto it = m_actual.cbegin(); it != m_actual.cend(); ++it) {
        table.write((it.key() + u' ' + it.value().images + u'\n').toUtf8());
    }
}

QTEST_GUILESS_MAIN(PageImagesTest)
#include "tst_page_images.moc"
