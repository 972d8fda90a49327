// Renders the splash photograph, resources/splash.jpg: a target face on a straw boss on a
// wooden stand, in the spotlight of an indoor range. Everything is drawn here, so the
// picture is the project's own; a fixed random seed makes every run give the same image.
//
//   splash_picture <output.jpg>

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>

namespace {

// Canvas size in pixels; the drawing code uses these constants, while the vignette and grain read
// the size back from the image.
constexpr int Width = 1446;
constexpr int Height = 1088;
// The wall fills y 0 to 700 and the floor fills 700 to 1088.
constexpr qreal FloorLine = 700; // where the back wall meets the floor
// At x ≈ 679.6 and y 430 this point lies above the floor line, so plank edges drawn through it fan
// outwards down the floor.
const QPointF VanishingPoint(Width * 0.47, 430);

// Same x as the vanishing point, so the boss sits centred over the point where the planks
// converge.
const QPointF BossCentre(Width * 0.47, 420);
constexpr qreal BossSize = 470;

// At or above 100 the colour is lightened by that percentage; below 100 it is darkened by the
// inverse, so shade(c, 80) calls darker(125) and shade(c, 70) calls darker(142) after integer
// division.
QColor shade(const QColor& color, int percent)
{
    return percent >= 100 ? color.lighter(percent) : color.darker(10000 / percent);
}

void drawWall(QPainter& painter)
{
    QLinearGradient wall(0, 0, 0, FloorLine);
    wall.setColorAt(0.0, QColor(196, 190, 178));
    wall.setColorAt(1.0, QColor(150, 142, 128));
    painter.fillRect(QRectF(0, 0, Width, FloorLine), wall);

    // Acoustic panels in a row along the wall.
    painter.setPen(QPen(QColor(120, 114, 104, 120), 2));
    // The first line sits at x = -40, so the row of panels begins off the canvas; with a step of
    // 182 the last line falls at x = 1416.
    for (qreal x = -40; x < Width; x += 182) {
        painter.drawLine(QPointF(x, 40), QPointF(x, FloorLine - 60));
    }
    painter.drawLine(QPointF(0, 40), QPointF(Width, 40));

    // The spotlight's pool of light behind the target.
    QRadialGradient pool(BossCentre + QPointF(0, 40), 620);
    // The pool is centred 40 px below the boss and fades from alpha 150 to 50 at 55% of its 620 px
    // radius, then to 0; only the wall rectangle is filled.
    pool.setColorAt(0.0, QColor(255, 248, 226, 150));
    pool.setColorAt(0.55, QColor(255, 244, 214, 50));
    pool.setColorAt(1.0, QColor(255, 244, 214, 0));
    painter.fillRect(QRectF(0, 0, Width, FloorLine), pool);

    // Skirting board.
    QLinearGradient skirting(0, FloorLine - 36, 0, FloorLine);
    skirting.setColorAt(0.0, QColor(92, 70, 48));
    skirting.setColorAt(1.0, QColor(60, 44, 30));
    // The skirting is painted after the pool, so the light does not brighten it.
    painter.fillRect(QRectF(0, FloorLine - 36, Width, 36), skirting);
}

void drawFloor(QPainter& painter, QRandomGenerator& random)
{
    // The clip keeps planks, joints, sheen and tape inside the floor area; restore() lifts it
    // again so later steps are not clipped.
    painter.save();
    painter.setClipRect(QRectF(0, FloorLine, Width, Height - FloorLine));
    // Planks run towards the wall: strips between lines through the vanishing point.
    const int planks = 26;
    const qreal spacing = 90;
    // With i from -26 to 26 there are 53 planks, each 54 px wide (90 × 0.6) where it meets the
    // wall.
    for (int i = -planks; i <= planks; ++i) {
        const qreal x0 = VanishingPoint.x() + i * spacing * 0.6;
        const qreal x1 = VanishingPoint.x() + (i + 1) * spacing * 0.6;
        // Scales a wall-line x's distance from the vanishing point by t, which is 1 at the floor
        // line and 0 at the vanishing point; at y = 1088, t ≈ 2.44, so an edge 54 px from centre
        // at the wall lands about 131 px out.
        const auto onFloor = [](qreal wallX, qreal y) {
            const qreal t = (y - VanishingPoint.y()) / (FloorLine - VanishingPoint.y());
            return QPointF(VanishingPoint.x() + (wallX - VanishingPoint.x()) * t, y);
        };
        QPolygonF plank;
        // The far edge at Height + 400 lies below the canvas, so no plank end shows inside the
        // clip.
        plank << onFloor(x0, FloorLine) << onFloor(x1, FloorLine) << onFloor(x1, Height + 400)
              << onFloor(x0, Height + 400);
        // bounded(18) gives 0 to 17, so tone is 92 to 109 percent; this is one random draw per
        // plank, taken in the same order on each run.
        const int tone = 92 + static_cast<int>(random.bounded(18));
        const QColor wood(168 * tone / 100, 116 * tone / 100, 66 * tone / 100);
        // Each plank is darker at the wall (80%), full colour at 35% of the floor depth and darker
        // again at the bottom (70%).
        QLinearGradient depth(0, FloorLine, 0, Height);
        depth.setColorAt(0.0, shade(wood, 80));
        depth.setColorAt(0.35, wood);
        depth.setColorAt(1.0, shade(wood, 70));
        painter.setPen(QPen(QColor(70, 46, 26), 1.6));
        painter.setBrush(depth);
        painter.drawPolygon(plank);
    }
    // Butt joints across the planks, closer together towards the wall.
    painter.setPen(QPen(QColor(80, 52, 30, 170), 1.4));
    for (int row = 1; row < 12; ++row) {
        // Row 1 lies at y ≈ 709 and row 8 at about 1009, while row 11 is near 1230, off the
        // canvas; the gaps widen towards the viewer.
        const qreal y = FloorLine + std::pow(row, 1.7) * 9.0;
        // A step of 2 puts joints on every other plank, and odd rows shift them by one plank, so
        // the joints stagger like brickwork.
        for (int i = -planks; i <= planks; i += 2) {
            const qreal offset = (row % 2 == 0) ? 0.0 : 1.0;
            const qreal wallX = VanishingPoint.x() + (i + offset) * spacing * 0.6;
            // The same projection as onFloor, so each joint spans exactly one plank width at its
            // depth.
            const qreal t = (y - VanishingPoint.y()) / (FloorLine - VanishingPoint.y());
            const qreal x0 = VanishingPoint.x() + (wallX - VanishingPoint.x()) * t;
            const qreal x1 = VanishingPoint.x() + (wallX + spacing * 0.6 - VanishingPoint.x()) * t;
            painter.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
    }
    // A sheen where the light falls.
    QRadialGradient sheen(QPointF(BossCentre.x(), FloorLine + 120), 520);
    sheen.setColorAt(0.0, QColor(255, 236, 200, 90));
    sheen.setColorAt(1.0, QColor(255, 236, 200, 0));
    painter.fillRect(QRectF(0, FloorLine, Width, Height - FloorLine), sheen);
    // The shooting line, taped across the floor.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 232, 220));
    // The tape sits slightly higher on the right edge (996 to 1012) than on the left (1010 to
    // 1027).
    painter.drawPolygon(QPolygonF() << QPointF(0, 1010) << QPointF(Width, 996)
                                    << QPointF(Width, 1012) << QPointF(0, 1027));
    painter.restore();
}

void drawShadow(QPainter& painter)
{
    // Built in unscaled coordinates; the transform below squashes both the circle and its gradient
    // together.
    QRadialGradient shadow(QPointF(BossCentre.x() + 40, FloorLine + 70), 330);
    shadow.setColorAt(0.0, QColor(20, 12, 6, 150));
    shadow.setColorAt(1.0, QColor(20, 12, 6, 0));
    painter.save();
    // Scaling about the shadow centre (x+40, 770) turns the 330 px circle into an ellipse 660 px
    // wide and about 145 px tall. It is drawn before the stand so the legs appear over it.
    painter.translate(BossCentre.x() + 40, FloorLine + 70);
    painter.scale(1.0, 0.22);
    painter.translate(-(BossCentre.x() + 40), -(FloorLine + 70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(BossCentre.x() + 40, FloorLine + 70), 330, 330);
    painter.restore();
}

void drawBeam(QPainter& painter, const QPointF& top, const QPointF& bottom, qreal width)
{
    const QPointF along = bottom - top;
    const qreal length = std::hypot(along.x(), along.y());
    // Half-width normal to the beam: from (0,0) to (0,100) with width 30 it is (-15, 0), and the
    // polygon corners are offset by ± this. The gradient runs across the beam so it looks rounded.
    const QPointF across(-along.y() / length * width / 2, along.x() / length * width / 2);
    QLinearGradient grain(top - across, top + across);
    grain.setColorAt(0.0, QColor(112, 74, 40));
    grain.setColorAt(0.45, QColor(178, 128, 78));
    grain.setColorAt(1.0, QColor(96, 62, 34));
    painter.setPen(QPen(QColor(60, 38, 20), 2));
    painter.setBrush(grain);
    painter.drawPolygon(QPolygonF()
                        << top - across << top + across << bottom + across << bottom - across);
}

void drawStand(QPainter& painter)
{
    // Leg tops sit 30 px above the boss top: 420 − 235 − 30 = 155.
    const qreal top = BossCentre.y() - BossSize / 2 - 30;
    // The back leg first, then the two front legs, then the shelf the boss rests on.
    drawBeam(painter, QPointF(BossCentre.x() + 20, top),
             QPointF(BossCentre.x() + 90, FloorLine + 96), 30);
    // The front legs splay to ±300 px and end lower, at y 950, than the back leg at 796, which
    // gives depth; they are drawn after it so they overlap it.
    drawBeam(painter, QPointF(BossCentre.x() - 150, top),
             QPointF(BossCentre.x() - 300, FloorLine + 250), 46);
    drawBeam(painter, QPointF(BossCentre.x() + 150, top),
             QPointF(BossCentre.x() + 300, FloorLine + 250), 46);
    // At y 677 with half-width 18, the shelf's top edge (659) lies just below the boss bottom
    // (655), so the boss drawn next does not cover it.
    drawBeam(painter, QPointF(BossCentre.x() - 290, BossCentre.y() + BossSize / 2 + 22),
             QPointF(BossCentre.x() + 290, BossCentre.y() + BossSize / 2 + 22), 36);
}

void drawBoss(QPainter& painter, QRandomGenerator& random)
{
    const QRectF boss(BossCentre.x() - BossSize / 2, BossCentre.y() - BossSize / 2, BossSize,
                      BossSize);
    QLinearGradient straw(boss.topLeft(), boss.bottomRight());
    straw.setColorAt(0.0, QColor(226, 196, 124));
    straw.setColorAt(1.0, QColor(170, 136, 70));
    painter.setPen(QPen(QColor(120, 92, 44), 3));
    painter.setBrush(straw);
    painter.drawRoundedRect(boss, 26, 26);

    // Straw fibres.
    painter.save();
    // The 4 px inset keeps fibres from running over the outline; restore() removes the clip before
    // the cords are drawn.
    painter.setClipRect(boss.adjusted(4, 4, -4, -4));
    // Each fibre takes four random draws, so this loop uses 10,400 values after the floor's draws
    // and before the grain's.
    for (int i = 0; i < 2600; ++i) {
        const QPointF start(boss.left() + random.bounded(BossSize),
                            boss.top() + random.bounded(BossSize));
        // Even fibres lie within about ±20° of horizontal, and odd ones are turned 90° to lie near
        // vertical.
        const qreal angle = random.bounded(0.7) - 0.35 + (i % 2 == 0 ? 0.0 : M_PI / 2);
        const qreal length = 8 + random.bounded(22.0);
        const bool light = random.bounded(2) == 0;
        painter.setPen(QPen(light ? QColor(244, 222, 160, 150) : QColor(140, 108, 52, 130), 1.3));
        painter.drawLine(start,
                         start + QPointF(std::cos(angle) * length, std::sin(angle) * length));
    }
    painter.restore();

    // Binding cords around the boss.
    painter.setPen(QPen(QColor(96, 72, 36), 5));
    // The cords sit at y 245 and 595. The face paper, drawn next, covers y 216 to 624 and x ±204,
    // so only about 31 px of each cord shows at either side.
    for (const qreal y : {boss.top() + 60, boss.bottom() - 60}) {
        painter.drawLine(QPointF(boss.left() + 2, y), QPointF(boss.right() - 2, y));
    }
}

void drawFace(QPainter& painter)
{
    const qreal radius = 190;
    const QRectF paper(BossCentre.x() - radius - 14, BossCentre.y() - radius - 14, 2 * radius + 28,
                       2 * radius + 28);
    painter.setPen(QPen(QColor(180, 176, 168), 1));
    painter.setBrush(QColor(246, 244, 238));
    painter.drawRect(paper);

    // Ten scoring zones, outermost first: white, black, blue, red, gold, two each.
    const QColor zones[] = {QColor(250, 250, 248), QColor(250, 250, 248), QColor(28, 28, 30),
                            QColor(28, 28, 30),    QColor(38, 150, 214),  QColor(38, 150, 214),
                            QColor(226, 38, 42),   QColor(226, 38, 42),   QColor(250, 222, 40),
                            QColor(250, 222, 40)};
    // Circles go from largest to smallest, each painted over the last: ring 0 has r = 190 and ring
    // 9 has r = 19, so each zone is the band left visible.
    for (int ring = 0; ring < 10; ++ring) {
        const qreal r = radius * (10 - ring) / 10.0;
        // Rings 2 and 3 are the black zones, so they get a light outline to keep their boundary
        // visible.
        const QColor line = ring == 2 || ring == 3 ? QColor(230, 230, 230) : QColor(30, 30, 30);
        painter.setPen(QPen(line, 1.2));
        painter.setBrush(zones[ring]);
        painter.drawEllipse(BossCentre, r, r);
    }
    painter.setPen(QPen(QColor(30, 30, 30), 1.0));
    painter.setBrush(Qt::NoBrush);
    // A 9.5 px circle and an 8 px cross mark the centre inside the gold.
    painter.drawEllipse(BossCentre, radius / 20, radius / 20);
    painter.drawLine(BossCentre + QPointF(-4, 0), BossCentre + QPointF(4, 0));
    painter.drawLine(BossCentre + QPointF(0, -4), BossCentre + QPointF(0, 4));

    // Pins holding the paper.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    // Each pin sits 10 px in from a paper corner.
    for (const QPointF& corner :
         {paper.topLeft() + QPointF(10, 10), paper.topRight() + QPointF(-10, 10),
          paper.bottomLeft() + QPointF(10, -10), paper.bottomRight() + QPointF(-10, -10)}) {
        painter.drawEllipse(corner, 6, 6);
    }
}

// An arrow stuck in the face, seen from in front and a little to the left: the shaft
// leans towards the viewer, down and to the right.
void drawArrow(QPainter& painter, const QPointF& hit, const QPointF& lean, const QColor& vanes)
{
    // lean is the screen offset from the point of entry to the nock.
    const QPointF nock = hit + lean;
    // Shadow on the face.
    painter.setPen(QPen(QColor(0, 0, 0, 70), 7, Qt::SolidLine, Qt::RoundCap));
    // For lean (150,112) the shadow ends at hit + (81.5, 38), shorter and lower than the shaft; it
    // is drawn first so the shaft covers it.
    painter.drawLine(hit, hit + QPointF(lean.x() * 0.45 + 14, lean.y() * 0.25 + 10));
    // Shaft.
    QLinearGradient carbon(hit, nock);
    carbon.setColorAt(0.0, QColor(40, 40, 44));
    carbon.setColorAt(1.0, QColor(90, 90, 98));
    painter.setPen(QPen(QBrush(carbon), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hit, nock);
    // Three vanes near the nock.
    const qreal length = std::hypot(lean.x(), lean.y());
    // For lean (150,112) the length is about 187.2, so along ≈ (0.80, 0.60) and across ≈ (-0.60,
    // 0.80).
    const QPointF along = lean / length;
    const QPointF across(-along.y(), along.x());
    const QPointF start = nock - along * 58;
    painter.setPen(QPen(shade(vanes, 70), 1.2));
    painter.setBrush(vanes);
    // The two mirrored vanes start 58 px back from the nock and reach 9 px out at the front and 17
    // px near the nock.
    for (const qreal side : {-1.0, 1.0}) {
        painter.drawPolygon(QPolygonF()
                            << start << nock - along * 12 << nock - along * 18 + across * side * 17
                            << start + across * side * 9);
    }
    // The white vane is offset straight up the screen rather than across the shaft, so it stands
    // upright whatever the lean.
    painter.setBrush(QColor(246, 246, 240));
    painter.drawPolygon(QPolygonF()
                        << start << nock - along * 12 << nock - along * 20 + QPointF(0, -15)
                        << start + QPointF(0, -7));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 120, 20));
    painter.drawEllipse(nock, 5.5, 5.5);
}

void drawArrows(QPainter& painter)
{
    struct Arrow {
        QPointF offset;
        QPointF lean;
        QColor vanes;
    };
    // The hits lie 10 to 69 px from centre, inside radius 76, so each one lands in the gold or red
    // zones. Later arrows are drawn over earlier ones.
    const Arrow arrows[] = {
        {{-8, 6}, {150, 112}, QColor(250, 120, 20)},
        {{22, -16}, {160, 96}, QColor(250, 120, 20)},
        {{-30, -34}, {146, 118}, QColor(250, 120, 20)},
        {{40, 44}, {156, 104}, QColor(250, 120, 20)},
        {{-62, 30}, {140, 116}, QColor(250, 120, 20)},
    };
    for (const Arrow& arrow : arrows) {
        drawArrow(painter, BossCentre + arrow.offset, arrow.lean, arrow.vanes);
    }
}

void drawSpotlightAndGrain(QPainter& painter, QImage& image, QRandomGenerator& random)
{
    // Soft beam from the ceiling.
    QLinearGradient beam(0, 0, 0, FloorLine + 200);
    beam.setColorAt(0.0, QColor(255, 250, 230, 60));
    beam.setColorAt(1.0, QColor(255, 250, 230, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(beam);
    // The trapezoid widens from 120 px at the top edge to 840 px at y 900, where its alpha reaches
    // 0.
    painter.drawPolygon(QPolygonF()
                        << QPointF(BossCentre.x() - 60, 0) << QPointF(BossCentre.x() + 60, 0)
                        << QPointF(BossCentre.x() + 420, FloorLine + 200)
                        << QPointF(BossCentre.x() - 420, FloorLine + 200));
    // Vignette, as a lens gives it.
    QRadialGradient vignette(QPointF(Width / 2.0, Height / 2.0), Width * 0.75);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
    painter.fillRect(image.rect(), vignette);
    // Painting ends here, so the pixel loop below works on the finished picture; nothing may be
    // drawn after this call.
    painter.end();

    // Film grain.
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores 32 bits per pixel, so each scan line can be read as an array of
        // QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The noise runs from -4 to 4. The same value goes into all three channels, so the
            // grain changes brightness but not hue, and qBound keeps each channel within 0 to 255.
            const int noise = static_cast<int>(random.bounded(9)) - 4;
            const QRgb pixel = line[x];
            line[x] =
                qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                     qBound(0, qBlue(pixel) + noise, 255));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Exactly one argument, the output path. Exit code 2 means wrong usage, 1 means the save
    // failed and 0 means success.
    if (argc != 2) {
        std::fputs("usage: splash_picture <output.jpg>\n", stderr);
        return 2;
    }
    // No fill is needed, because the wall and the planks together paint over every pixel.
    QImage image(Width, Height, QImage::Format_RGB32);
    // One seeded generator feeds the floor, boss and grain in that order, so adding or reordering
    // draws changes every later value.
    QRandomGenerator random(20260612);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Steps go back to front, each painting over the ones before.
    drawWall(painter);
    drawFloor(painter, random);
    drawShadow(painter);
    drawStand(painter);
    drawBoss(painter, random);
    drawFace(painter);
    drawArrows(painter);
    drawSpotlightAndGrain(painter, image, random);
    // The path is decoded from the local 8-bit encoding and saved as JPEG at quality 90.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 90)) {
        std::fputs("could not write the picture\n", stderr);
        return 1;
    }
    return 0;
}
