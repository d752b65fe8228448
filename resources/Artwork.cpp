/*
 * Paints the program's pictures with QPainter from plain shapes and gradients, so no image files
 * are read. Artwork looks in a cache and, on a picture's first use, has Paint choose a drawing
 * function with its sizes and colours. Those functions work through Draw, which supplies the
 * canvas and fills the background. The cache is a static map without a lock, so calls belong on
 * one thread. The logo contains text, so a Qt GUI application must exist before it is asked for.
 */
#include "resources/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace sonavel {
namespace {

constexpr QColor kPanel{48, 54, 68};
constexpr QColor kGroove{14, 16, 22};
constexpr QColor kGrooveEdge{92, 101, 122};
constexpr QColor kTick{132, 142, 164};
constexpr QColor kLight{226, 232, 242};
constexpr QColor kAccent{0, 180, 225};
constexpr QColor kAmber{255, 184, 64};
constexpr QColor kAlarm{226, 24, 24};
// The background of the thumbs, which stands for transparent. No visible part of a thumb may have
// this colour.
constexpr QColor kKey{255, 0, 255};

// The face picture is 7 pixels wider than the button drawn at its left; the mask has the button's
// size. The spare columns keep the background colour.
constexpr QSize kSkinFaceSize{70, 20};
constexpr QSize kSkinSize{63, 20};

// An opaque background gets a format without alpha. A translucent one, such as the icon's, needs
// the alpha channel.
template <class Paint>
QImage Draw(QSize size, QColor background, Paint paint) {
    QImage image(size, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    paint(painter);
    // The painter must let go of the image before it is returned, as it would otherwise still be
    // active on it.
    painter.end();
    return image;
}

// The gradient runs from y = 0 to the height in the painter's coordinates, not from the top of the
// filled rectangle, so it suits shapes that start near the top of the picture.
QLinearGradient Shading(int height, QColor top, QColor bottom) {
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

// Leaves antialiasing switched on in the painter, so anything that needs hard edges has to be
// drawn before.
void Stroke(QPainter& painter, const QPainterPath& path, QColor color, double width) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

struct Track {
    QSize size;
    int centreX;
    int firstY;  ///< Where the centre of the thumb is at the two ends of its travel.
    int lastY;
    // Gaps between ticks, so there is one tick more than this.
    int divisions;
    int longTickEvery;
};

QImage DrawTrack(const Track& track) {
    return Draw(track.size, kPanel, [&](QPainter& painter) {
        for (int i = 0; i <= track.divisions; ++i) {
            // Multiplying before dividing keeps rounding errors from adding up. On the gain track
            // tick 6 lies at 5 + 119 * 6 / 12 = 64, and tick 12 exactly at 124.
            const int y = track.firstY + (track.lastY - track.firstY) * i / track.divisions;
            const bool major = i % track.longTickEvery == 0;
            const int length = major ? 7 : 4;
            painter.fillRect(track.centreX - 4 - length, y, length, 1, major ? kLight : kTick);
            painter.fillRect(track.centreX + 4, y, length, 1, major ? kLight : kTick);
        }
        // The groove reaches 3 pixels beyond the thumb's centre at both ends, which with the end
        // pixel itself makes 7 more than the travel.
        const int length = track.lastY - track.firstY + 7;
        painter.fillRect(track.centreX - 2, track.firstY - 3, 5, length + 1, kGrooveEdge);
        // One pixel narrower and shorter than the fill beneath, which leaves a light edge on the
        // right and at the bottom.
        painter.fillRect(track.centreX - 2, track.firstY - 3, 4, length, kGroove);
    });
}

// Whole pixels only: anything blended with the key colour would show as a fringe.
QImage DrawThumb(QSize size, QColor line) {
    return Draw(size, kKey, [&](QPainter& painter) {
        const QRect all({}, size);
        // The two overlapping fills cover everything but the four corner pixels. Those keep the
        // key colour, and the top-left one is where it is looked up.
        painter.fillRect(all.adjusted(1, 0, -1, 0), kGroove);
        painter.fillRect(all.adjusted(0, 1, 0, -1), kGroove);
        painter.fillRect(all.adjusted(1, 1, -1, -1), Shading(size.height(), Qt::white, {150, 158, 174}));
        // The thumbs have odd heights, so height / 2 is the middle row: for 11 the dark band takes
        // rows 4 to 6 and the coloured line row 5.
        painter.fillRect(1, size.height() / 2 - 1, size.width() - 2, 3, kGroove);
        painter.fillRect(1, size.height() / 2, size.width() - 2, 1, line);
    });
}

// Symmetrical about x = 31.5, the middle of the 63-pixel button, as is the pass band below. A
// change on one side needs its mirror image on the other.
QPainterPath BellCurve() {
    QPainterPath path({10, 14.5});
    path.lineTo(18, 14.5);
    path.cubicTo(28, 14.5, 27, 4.5, 31.5, 4.5);
    path.cubicTo(36, 4.5, 35, 14.5, 45, 14.5);
    path.lineTo(53, 14.5);
    return path;
}

QPainterPath PassBand() {
    QPainterPath path({12, 15});
    path.cubicTo(17, 8, 19, 5.5, 25, 5.5);
    path.lineTo(38, 5.5);
    path.cubicTo(44, 5.5, 46, 8, 51, 15);
    return path;
}

QImage DrawSkinFace(const QPainterPath& icon, QColor color, int brightness) {
    return Draw(kSkinFaceSize, kGroove, [&](QPainter& painter) {
        const QColor face = QColor(78, 87, 108).lighter(brightness);
        // Brightness is a percentage, and below 100 it also means pressed: the shading then runs
        // from dark to light, and the icon sits one pixel lower.
        const bool pressed = brightness < 100;
        painter.fillRect(
            QRect({}, kSkinSize).adjusted(1, 1, -1, -1),
            Shading(kSkinSize.height(), face.lighter(pressed ? 80 : 120), face.darker(pressed ? 90 : 125)));
        Stroke(painter, icon.translated(0, pressed ? 1 : 0), color, 1.8);
    });
}

// Black marks the button and white the four corner pixels, which rounds it off slightly.
QImage DrawSkinMask() {
    return Draw(kSkinSize, Qt::white, [](QPainter& painter) {
        const QRect all({}, kSkinSize);
        painter.fillRect(all.adjusted(1, 0, -1, 0), Qt::black);
        painter.fillRect(all.adjusted(0, 1, 0, -1), Qt::black);
    });
}

QImage DrawSpeaker(bool muted) {
    return Draw({23, 23}, kGroove, [&](QPainter& painter) {
        const QColor face = muted ? kAlarm : QColor(70, 78, 98);
        painter.fillRect(1, 1, 21, 21, Shading(23, face.lighter(115), face.darker(115)));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(muted ? QColor(Qt::white) : kLight);
        painter.drawPolygon(QPolygonF({{3, 9}, {6, 9}, {10.5, 4.5}, {10.5, 18.5}, {6, 14}, {3, 14}}));
        if (muted) {
            painter.drawEllipse(QPointF(16.5, 11.5), 4.8, 4.8);
            painter.fillRect(QRectF(13.2, 10.4, 6.6, 2.2), kAlarm);
            return;
        }
        // Each arc spans 84 degrees, centred on the direction to the right. Without arcMoveTo the
        // path would begin with a line from the origin.
        for (const double radius : {4.5, 8.5}) {
            const QRectF circle(10 - radius, 11.5 - radius, 2 * radius, 2 * radius);
            QPainterPath wave;
            wave.arcMoveTo(circle, -42);
            wave.arcTo(circle, -42, 84);
            Stroke(painter, wave, {70, 225, 120}, 1.6);
        }
    });
}

/// The mark: the two halves of a crossover, on a square of 64.
void DrawMark(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGrooveEdge, 1.5));
    painter.setBrush(Shading(64, {34, 40, 54}, kGroove));
    painter.drawRoundedRect(QRectF(1, 1, 62, 62), 13, 13);

    QPainterPath lowPass({10, 21});
    lowPass.lineTo(19, 21);
    lowPass.cubicTo(31, 21, 35, 32, 43, 49);
    Stroke(painter, lowPass, kAmber, 5);
    // The transform maps x to 64 - x, so the curve from (10, 21) to (43, 49) becomes one from (54,
    // 21) to (21, 49).
    Stroke(painter, QTransform(-1, 0, 0, 1, 64, 0).map(lowPass), kAccent, 5);
}

QImage DrawLogo() {
    return Draw({149, 108}, kPanel, [](QPainter& painter) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(23);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        painter.setFont(font);
        painter.setPen(kLight);
        // The letter spacing also follows the last letter. Making the box 3 pixels wider than the
        // picture keeps the visible word centred.
        painter.drawText(QRect(0, 76, 152, 30), Qt::AlignCenter, "SONAVEL");
        painter.translate(42, 6);
        DrawMark(painter);
    });
}

QImage Paint(BitmapId id) {
    switch (id) {
        case BitmapId::None: break;
        case BitmapId::AppIcon: return Draw({64, 64}, Qt::transparent, DrawMark);
        case BitmapId::Logo: return DrawLogo();
        case BitmapId::EqFace: return DrawSkinFace(BellCurve(), kAccent.lighter(125), 100);
        case BitmapId::EqFaceOver: return DrawSkinFace(BellCurve(), kAccent.lighter(160), 130);
        case BitmapId::EqFaceDown: return DrawSkinFace(BellCurve(), kAccent, 60);
        case BitmapId::CurveFace: return DrawSkinFace(PassBand(), kAmber, 100);
        case BitmapId::CurveFaceOver: return DrawSkinFace(PassBand(), kAmber.lighter(125), 130);
        case BitmapId::CurveFaceDown: return DrawSkinFace(PassBand(), kAmber.darker(115), 60);
        case BitmapId::SkinMask: return DrawSkinMask();
        case BitmapId::Muted: return DrawSpeaker(true);
        case BitmapId::Sounding: return DrawSpeaker(false);
        // With 12 divisions and a long tick at every twelfth, only the two ends are long. On the
        // slope track all four ticks are.
        case BitmapId::GainTrack: return DrawTrack({{25, 132}, 12, 5, 124, 12, 12});
        case BitmapId::EditorTrack: return DrawTrack({{25, 132}, 12, 5, 125, 12, 6});
        case BitmapId::SlopeTrack: return DrawTrack({{25, 132}, 12, 5, 125, 3, 1});
        case BitmapId::BandTrack: return DrawTrack({{30, 205}, 15, 12, 192, 10, 5});
        case BitmapId::GainThumb: return DrawThumb({16, 11}, kAmber);
        case BitmapId::EditorThumb: return DrawThumb({16, 11}, kAccent.lighter(130));
        case BitmapId::BandThumb: return DrawThumb({16, 17}, kAccent.lighter(130));
    }
    return {};
}

}  // namespace

QImage Artwork(BitmapId id) {
    static std::map<BitmapId, QImage> painted;
    // A new entry starts as a null image, which is the sign that it has still to be painted. The
    // copy returned shares its pixels until someone writes to it, so callers cannot alter the
    // cached picture.
    QImage& image = painted[id];
    if (image.isNull()) image = Paint(id);
    return image;
}

}  // namespace sonavel
