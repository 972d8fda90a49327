#include "PrintedPage.h"

#include <poppler-qt6.h>

#include <QColor>
#include <QRectF>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The printed page is drawn three times larger at 15 twips per pixel and brought back
// at 0.3333 of that size.
constexpr double Transfer = 0.3333;
constexpr double LargeTwipsPerPixel = 15.0;
constexpr double TwipsPerMm = 1440.0 / 25.4;

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Navy = qRgb(0, 0, 64);
constexpr QRgb DarkGray = qRgb(128, 128, 128);
constexpr QRgb LightGray = qRgb(192, 192, 192);
constexpr QRgb PaleGray = qRgb(224, 224, 224);
constexpr std::array Palette{Black, White, Blue, Red, Yellow, Navy, DarkGray, LightGray, PaleGray};

struct Ring {
    double radius; // twips at scale 1
    bool thick;
    QRgb zone;
    QRgb line;
};

struct Face {
    std::vector<Ring> rings;
    QRgb mark;
};

Face faceFor(int targetType, int colorMode)
{
    const double threeSpotRadii[] = {5681.232, 4522.464, 3431.232, 2272.464, 1136.304, 590.688};
    const double fiveSpotRadii[] = {4511.232, 3386.304, 2261.232, 1136.304};
    Face face;
    if (targetType == 1) {
        const std::array<QRgb, 6> zones[] = {
            {Blue, Red, Red, Yellow, Yellow, Yellow},
            {DarkGray, LightGray, LightGray, PaleGray, PaleGray, PaleGray},
            {White, White, White, White, White, White}};
        for (int i = 0; i < 6; ++i) {
            face.rings.push_back({threeSpotRadii[i], i < 5, zones[colorMode - 1][i], Black});
        }
        face.mark = Black;
    } else if (targetType == 2) {
        const std::array<std::pair<QRgb, QRgb>, 6> rings[] = {{{{Black, Black},
                                                                {Black, White},
                                                                {White, Black},
                                                                {White, Black},
                                                                {Black, Black},
                                                                {Black, White}}},
                                                              {{{LightGray, Black},
                                                                {LightGray, Black},
                                                                {White, Black},
                                                                {White, Black},
                                                                {LightGray, Black},
                                                                {LightGray, White}}},
                                                              {{{White, Black},
                                                                {White, Black},
                                                                {White, Black},
                                                                {White, Black},
                                                                {White, Black},
                                                                {White, Black}}}};
        for (int i = 0; i < 6; ++i) {
            const auto [zone, line] = rings[colorMode - 1][i];
            face.rings.push_back({threeSpotRadii[i], i < 5, zone, line});
        }
        face.mark = colorMode == 3 ? Black : White;
    } else {
        const std::array<std::pair<QRgb, QRgb>, 4> rings[] = {
            {{{Navy, Navy}, {Navy, White}, {White, White}, {White, Navy}}},
            {{{LightGray, Black}, {LightGray, Black}, {White, Black}, {White, Black}}},
            {{{White, Black}, {White, Black}, {White, Black}, {White, Black}}}};
        for (int i = 0; i < 4; ++i) {
            const auto [zone, line] = rings[colorMode - 1][i];
            face.rings.push_back({fiveSpotRadii[i], true, zone, line});
        }
        face.mark = colorMode == 1 ? Navy : Black;
    }
    return face;
}

QRgb nearestPaletteColor(QRgb pixel)
{
    QRgb best = Palette[0];
    int bestDistance = INT_MAX;
    for (const QRgb color : Palette) {
        const int dr = qRed(pixel) - qRed(color);
        const int dg = qGreen(pixel) - qGreen(color);
        const int db = qBlue(pixel) - qBlue(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = color;
        }
    }
    return best;
}

QString colorName(QRgb color)
{
    return QColor(color).name();
}

struct Transition {
    double radius; // printed twips from the centre
    QRgb inside;
    QRgb outside;
};

// The colour changes from the centre outwards. Each ring is a disc outlined `w` pixels
// wide on its radius; a second circle 13 x w twips inside repaints the inner part of the
// outline in the zone colour, so the outline shows from R - 5.5 w to R + 7.5 w twips of
// the three-times box.
std::vector<Transition> transitionsOf(const Face& face)
{
    std::vector<Transition> transitions;
    for (std::size_t i = face.rings.size(); i-- > 0;) {
        const Ring& ring = face.rings[i];
        const double w = ring.thick ? 9 : 6;
        const double radius = static_cast<float>(ring.radius * 3.0);
        const double halfPen = w * LargeTwipsPerPixel / 2;
        const double inner = (radius - 13 * w + halfPen) * Transfer;
        const double outer = (radius + halfPen) * Transfer;
        const QRgb beyond = i == 0 ? White : face.rings[i - 1].zone;
        if (ring.zone != ring.line) {
            transitions.push_back({inner, ring.zone, ring.line});
        }
        if (ring.line != beyond) {
            transitions.push_back({outer, ring.line, beyond});
        }
    }
    return transitions;
}

} // namespace

QImage RenderPdfPage(const QString& fileName, double dpi, QSizeF* pagePoints)
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(fileName);
    if (!document || document->isLocked() || document->numPages() < 1) {
        return {};
    }
    document->setRenderHint(Poppler::Document::Antialiasing, true);
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page) {
        return {};
    }
    if (pagePoints != nullptr) {
        *pagePoints = page->pageSizeF();
    }
    return page->renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB32);
}

QStringList CheckPrintedSpot(const QImage& page, double dpi, const SpotCheck& spot,
                             double toleranceMm)
{
    QStringList failures;
    const Face face = faceFor(spot.targetType, spot.colorMode);
    const double pixelsPerTwip = dpi / 1440.0;
    // The face sits in the middle of its three-times box, printed at 0.3333.
    const double largeWidth = static_cast<float>(3.0f * static_cast<float>(spot.width));
    const double largeHeight = static_cast<float>(3.0f * static_cast<float>(spot.height));
    const double centreX = spot.left + largeWidth / 2 * Transfer;
    const double centreY = spot.top + largeHeight / 2 * Transfer;
    const double tolerance = toleranceMm * TwipsPerMm;

    const auto colorAt = [&](double xTwips, double yTwips) {
        const int x = static_cast<int>(std::floor(xTwips * pixelsPerTwip));
        const int y = static_cast<int>(std::floor(yTwips * pixelsPerTwip));
        return page.rect().contains(x, y) ? nearestPaletteColor(page.pixel(x, y)) : QRgb(0);
    };
    const struct {
        double dx, dy;
        const char* name;
    } axes[] = {{1, 0, "right"}, {-1, 0, "left"}, {0, 1, "down"}, {0, -1, "up"}};

    // A face larger than its box is cut at the box's edges: only what lies inside the
    // printed picture, a pixel in from its edges, is checked.
    const QRectF picture(spot.left, spot.top, largeWidth * Transfer, largeHeight * Transfer);
    const QRectF inside = picture.adjusted(1440 / dpi, 1440 / dpi, -1440 / dpi, -1440 / dpi);
    for (const auto& axis : axes) {
        for (const Transition& change : transitionsOf(face)) {
            for (const auto& [offset, expected] :
                 {std::pair{-tolerance, change.inside}, std::pair{tolerance, change.outside}}) {
                const double r = change.radius + offset;
                const QPointF at(centreX + axis.dx * r, centreY + axis.dy * r);
                if (!inside.contains(at)) {
                    continue;
                }
                const QRgb found = colorAt(at.x(), at.y());
                if (found != expected) {
                    failures << QStringLiteral("%1 at %2 twips: %3, expected %4")
                                    .arg(QString::fromLatin1(axis.name))
                                    .arg(r, 0, 'f', 1)
                                    .arg(colorName(found), colorName(expected));
                }
            }
        }
    }

    // The innermost outline, met on both sides of the centre along each axis, puts the
    // centre in its place. The search starts clear of the centre mark.
    const Ring& innermost = face.rings.back();
    const double step = 1 / pixelsPerTwip;
    const auto edge = [&](double dx, double dy) {
        double r = innermost.radius / 2;
        while (r < innermost.radius * 2
               && colorAt(centreX + dx * r, centreY + dy * r) != innermost.line) {
            r += step;
        }
        return r;
    };
    const double measuredX = centreX + (edge(1, 0) - edge(-1, 0)) / 2;
    const double measuredY = centreY + (edge(0, 1) - edge(0, -1)) / 2;
    if (std::abs(measuredX - centreX) > tolerance || std::abs(measuredY - centreY) > tolerance) {
        failures << QStringLiteral("centre at %1, %2 twips, expected %3, %4")
                        .arg(measuredX, 0, 'f', 1)
                        .arg(measuredY, 0, 'f', 1)
                        .arg(centreX, 0, 'f', 1)
                        .arg(centreY, 0, 'f', 1);
    }
    if (const QRgb mark = colorAt(centreX, centreY); mark != face.mark) {
        failures << QStringLiteral("centre mark %1, expected %2")
                        .arg(colorName(mark), colorName(face.mark));
    }
    return failures;
}
