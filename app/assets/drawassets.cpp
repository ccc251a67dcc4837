// Draws the editor's pictures (parchment background, gilded frame pieces, program icon and
// pointing-hand cursor) into the folder given on the command line. Everything is computed from
// fixed seeds, so every build writes the same bytes.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// --- Deterministic randomness --------------------------------------------------------------

// Small generator of our own: std:: distributions differ between library versions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 16);
    }
    // Uniform in [0, 1).
    double real() { return (next() & 0xFFFFFF) / double(0x1000000); }
    double range(double lo, double hi) { return lo + (hi - lo) * real(); }

private:
    std::uint64_t state;
};

std::uint32_t hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed;
    h ^= static_cast<std::uint32_t>(x) * 0x8DA6B343u;
    h ^= static_cast<std::uint32_t>(y) * 0xD8163841u;
    h = (h ^ (h >> 13)) * 0xCB1AB31Fu;
    return h ^ (h >> 16);
}

double lattice(int x, int y, std::uint32_t seed) {
    return (hash2(x, y, seed) & 0xFFFF) / 65535.0;
}

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Value noise in [0, 1] with a lattice spacing of one unit.
double valueNoise(double x, double y, std::uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = smooth(x - ix);
    const double fy = smooth(y - iy);
    const double a = lattice(ix, iy, seed);
    const double b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed);
    const double d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Several octaves of value noise, centred on 0 (roughly -0.5 .. 0.5).
double fractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0;
    double amplitude = 1;
    double norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + 977u * i);
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm - 0.5;
}

int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

bool save(const QImage& image, const QString& folder, const char* name) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "drawassets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// --- Parchment background -------------------------------------------------------------------

constexpr int kBackgroundWidth = 431;
constexpr int kBackgroundHeight = 320;
// Only the top part of the picture shows in the window (its client area is 241 pixels high),
// so the shading is centred on that part.
constexpr double kShownHeight = 241;

QImage drawBackground() {
    QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    const double baseR = 241, baseG = 227, baseB = 192;

    for (int y = 0; y < kBackgroundHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kBackgroundWidth; ++x) {
            // Broad, soft clouds of darker and lighter paper.
            const double cloud = fractalNoise(x / 70.0, y / 55.0, 4, 11u);
            // Finer mottling, stretched along the grain.
            const double mottle = fractalNoise(x / 9.0, y / 5.0, 3, 23u);
            // Very fine grain.
            const double grain = lattice(x, y, 37u) - 0.5;

            // Edge shading: gentle over the whole sheet, a little stronger near the border.
            const double cx = (x + 0.5) / kBackgroundWidth * 2 - 1;
            const double cy = (y + 0.5) / kShownHeight * 2 - 1;
            const double radial = std::min(1.6, std::sqrt(cx * cx + cy * cy * 0.9));
            const double edgeDist = std::min({x + 0.5, kBackgroundWidth - x - 0.5, y + 0.5});
            const double rim = std::exp(-edgeDist / 14.0);
            const double shade = 0.055 * radial * radial + 0.05 * rim;

            const double light = 1 + 0.16 * cloud + 0.04 * mottle + 0.014 * grain;
            const double dark = 1 - shade;
            // Darker paper turns a little warmer and browner.
            const double r = baseR * light * dark;
            const double g = baseG * light * (dark - shade * 0.12);
            const double b = baseB * light * (dark - shade * 0.35);
            line[x] = qRgb(clampByte(r), clampByte(g), clampByte(b));
        }
    }

    // Fibres: short, thin, mostly level strands a touch darker or lighter than the paper.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Random random(4711);
    for (int i = 0; i < 1100; ++i) {
        const double x = random.range(-10, kBackgroundWidth + 10);
        const double y = random.range(-10, kBackgroundHeight + 10);
        const double length = random.range(3, 14);
        const double angle = random.range(-0.45, 0.45) + (random.real() < 0.15 ? 1.4 : 0.0);
        const double bend = random.range(-1.5, 1.5);
        const bool darkFibre = random.real() < 0.7;
        const int alpha = static_cast<int>(random.range(8, 20));
        QPainterPath path(QPointF(x, y));
        const QPointF end(x + length * std::cos(angle), y + length * std::sin(angle));
        const QPointF mid((x + end.x()) / 2 - bend * std::sin(angle),
                          (y + end.y()) / 2 + bend * std::cos(angle));
        path.quadTo(mid, end);
        const QColor colour = darkFibre ? QColor(120, 90, 50, alpha) : QColor(255, 250, 235, alpha);
        painter.setPen(QPen(colour, random.range(0.6, 1.1), Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
    }
    painter.end();

    return image.convertToFormat(QImage::Format_RGB888);
}

// --- Gilded frame ---------------------------------------------------------------------------

constexpr int kFrameWidth = 13;
constexpr int kEdgeLength = 33;
// Pieces are placed at multiples of this many pixels, so the beading lines up across pieces.
constexpr int kBeadPeriod = 4;

// Height of the moulding at distance t from the window's edge (0 = outer side) and position u
// along the edge.
double mouldingHeight(double t, double u) {
    auto bump = [](double at, double from, double to) {
        if (at <= from || at >= to)
            return 0.0;
        const double s = (at - from) / (to - from) * 2 - 1;
        return std::sqrt(1 - s * s);
    };
    double h = 0;
    // Outer lip.
    h += 0.6 * bump(t, 0.0, 2.0);
    // Broad half-round: the main gilded roll.
    h += 1.8 * bump(t, 1.5, 7.0);
    // A sloping flat that runs down towards the inner bead.
    if (t >= 7.0 && t < 9.0)
        h += 0.5 * (9.0 - t) / 2.0;
    // Inner bead: a row of small pearls.
    const double phase = std::fmod(u, kBeadPeriod) / kBeadPeriod;
    const double along = 0.8 + 0.2 * std::sin(phase * 2 * kPi);
    h += 0.9 * bump(t, 8.8, 12.0) * along;
    return h;
}

QColor goldRamp(double v) {
    struct Stop {
        double at;
        int r, g, b;
    };
    static const std::array<Stop, 6> stops{{{0.00, 58, 36, 12},
                                            {0.30, 128, 86, 32},
                                            {0.55, 186, 142, 58},
                                            {0.75, 220, 182, 88},
                                            {0.92, 244, 220, 140},
                                            {1.10, 255, 246, 206}}};
    v = std::clamp(v, stops.front().at, stops.back().at);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (v <= stops[i].at) {
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            const double f = (v - a.at) / (b.at - a.at);
            return QColor(clampByte(a.r + (b.r - a.r) * f), clampByte(a.g + (b.g - a.g) * f),
                          clampByte(a.b + (b.b - a.b) * f));
        }
    }
    return QColor(stops.back().r, stops.back().g, stops.back().b);
}

// Which side of the window a part of the frame runs along.
enum class Side { Top, Bottom, Left, Right };

bool isHorizontal(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

struct Vec3 {
    double x, y, z;
    Vec3 normalized() const {
        const double l = std::sqrt(x * x + y * y + z * z);
        return {x / l, y / l, z / l};
    }
    double dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
};

// Colour of the moulding at distance t (pixel index, 0 = outer) and position u along a side.
QColor mouldingColour(Side side, int t, int u) {
    if (t == 0)
        return QColor(64, 40, 14); // the dark outer outline
    if (t == kFrameWidth - 1)
        return QColor(96, 64, 26); // the inner line against the parchment

    const double tc = t + 0.5;
    const double uc = u + 0.5;
    const double steepness = 2.2;
    const double dt = (mouldingHeight(tc + 0.5, uc) - mouldingHeight(tc - 0.5, uc)) * steepness;
    const double du = (mouldingHeight(tc, uc + 0.5) - mouldingHeight(tc, uc - 0.5)) * steepness;

    // Turn the slope across (inwards) and along the side into screen directions.
    const double inwards = (side == Side::Top || side == Side::Left) ? 1 : -1;
    const double gx = isHorizontal(side) ? du : dt * inwards;
    const double gy = isHorizontal(side) ? dt * inwards : du;
    const Vec3 normal = Vec3{-gx, -gy, 1}.normalized();

    // Light from the upper left, in front of the window.
    const Vec3 light = Vec3{-0.5, -0.7, 0.6}.normalized();
    const double diffuse = std::max(0.0, normal.dot(light));
    // Highlight: half-way vector between the light and the viewer.
    const Vec3 half = Vec3{light.x, light.y, light.z + 1}.normalized();
    const double specular = std::pow(std::max(0.0, normal.dot(half)), 24);

    // Deep parts of the moulding (small height) lie in shadow.
    const double height = mouldingHeight(tc, uc);
    const double occlusion = 0.78 + 0.22 * std::min(1.0, height / 1.2);
    return goldRamp((0.34 + 0.6 * diffuse) * occlusion + 0.4 * specular);
}

QImage drawEdge(Side side) {
    const bool horizontal = isHorizontal(side);
    QImage image(horizontal ? kEdgeLength : kFrameWidth, horizontal ? kFrameWidth : kEdgeLength,
                 QImage::Format_RGB32);
    const int last = kFrameWidth - 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int across = horizontal ? y : x;
            const int t = (side == Side::Top || side == Side::Left) ? across : last - across;
            image.setPixel(x, y, mouldingColour(side, t, horizontal ? x : y).rgb());
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

// A corner joins its two sides with a mitre along the diagonal.
QImage drawCorner(Side vertical, Side horizontal) {
    QImage image(kFrameWidth, kFrameWidth, QImage::Format_RGB32);
    const int last = kFrameWidth - 1;
    for (int y = 0; y < kFrameWidth; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const int tv = vertical == Side::Top ? y : last - y;    // distance to top/bottom
            const int th = horizontal == Side::Left ? x : last - x; // distance to left/right
            QColor colour;
            if (tv < th) {
                colour = mouldingColour(vertical, tv, x);
            } else if (th < tv) {
                colour = mouldingColour(horizontal, th, y);
            } else {
                const QColor a = mouldingColour(vertical, tv, x);
                const QColor b = mouldingColour(horizontal, th, y);
                colour = QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2,
                                (a.blue() + b.blue()) / 2);
            }
            image.setPixel(x, y, colour.rgb());
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

// --- 16-colour pictures ---------------------------------------------------------------------

// Maps a picture to the given palette (entry 0 is transparent) by nearest colour.
QImage toPalette(const QImage& source, const QVector<QRgb>& palette) {
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = in[x];
            if (qAlpha(p) < 128) {
                out[x] = 0;
                continue;
            }
            int best = 1;
            long bestDist = -1;
            for (int i = 1; i < palette.size(); ++i) {
                const long dr = qRed(p) - qRed(palette[i]);
                const long dg = qGreen(p) - qGreen(palette[i]);
                const long db = qBlue(p) - qBlue(palette[i]);
                const long dist = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (bestDist < 0 || dist < bestDist) {
                    bestDist = dist;
                    best = i;
                }
            }
            out[x] = static_cast<uchar>(best);
        }
    }
    return indexed;
}

QImage drawIcon() {
    constexpr int scale = 8;
    constexpr int size = 32 * scale;
    QImage big(size, size, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    const QPointF sun(13, 14.5);
    // Rays, alternating long and short.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const double a = (i / 12.0) * 2 * kPi;
        const double inner = 9.0;
        const double outer = (i % 2 == 0) ? 14.5 : 12.0;
        const double half = (i % 2 == 0) ? 0.19 : 0.16;
        QPainterPath ray;
        ray.moveTo(sun + QPointF(inner * std::cos(a - half), inner * std::sin(a - half)));
        ray.lineTo(sun + QPointF(outer * std::cos(a), outer * std::sin(a)));
        ray.lineTo(sun + QPointF(inner * std::cos(a + half), inner * std::sin(a + half)));
        ray.closeSubpath();
        p.setBrush(i % 2 == 0 ? QColor(244, 140, 26) : QColor(250, 190, 56));
        p.drawPath(ray);
    }
    // The disc, lit from the upper left.
    QRadialGradient disc(sun + QPointF(-2.5, -2.5), 10);
    disc.setColorAt(0, QColor(255, 250, 205));
    disc.setColorAt(0.4, QColor(255, 216, 76));
    disc.setColorAt(1, QColor(232, 108, 22));
    p.setBrush(disc);
    p.setPen(QPen(QColor(160, 62, 22), 0.8));
    p.drawEllipse(sun, 8.4, 8.4);

    // The land hides the lower part of the sun.
    // A rounded hill hides the lower part of the sun.
    QPainterPath hill(QPointF(0, 25.5));
    hill.cubicTo(8, 24.5, 15, 23.5, 20, 21.8);
    hill.quadTo(25.5, 19.6, 32, 21.8);
    hill.lineTo(32, 28);
    hill.quadTo(32, 30.5, 29.5, 30.5);
    hill.lineTo(2.5, 30.5);
    hill.quadTo(0, 30.5, 0, 28);
    hill.closeSubpath();
    QLinearGradient soil(0, 20, 0, 30.5);
    soil.setColorAt(0, QColor(188, 80, 30));
    soil.setColorAt(1, QColor(100, 36, 20));
    p.setPen(QPen(QColor(60, 22, 12), 0.8));
    p.setBrush(soil);
    p.drawPath(hill);
    // Sunlight along the crest.
    p.setPen(QPen(QColor(255, 196, 76), 0.9));
    p.setBrush(Qt::NoBrush);
    QPainterPath glint(QPointF(3, 25.6));
    glint.cubicTo(9, 24.9, 15, 24.0, 19.5, 22.6);
    p.drawPath(glint);
    p.end();

    QImage small = big.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The vane is drawn pixel by pixel, so it stays crisp at this size: a pole on the hill and
    // an arrow that turns in the wind.
    static const char* const vane[] = {
        "........#......", //  y 2, x from 17
        ".......###.....", //
        "##......#..#...", //
        ".##.....#..##..", //
        "..##....#..###.", //
        ".##############", //
        "..##....#..###.", //
        ".##.....#..##..", //
        "##......#..#...", //
    };
    const QRgb ironRgb = qRgb(44, 22, 16);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; vane[row][col] != '\0'; ++col)
            if (vane[row][col] == '#')
                small.setPixel(17 + col, 2 + row, ironRgb);
    for (int y = 11; y <= 20; ++y)
        small.setPixel(25, y, ironRgb);
    p.end();
    const QVector<QRgb> palette{
        qRgba(0, 0, 0, 0),  qRgb(48, 24, 16),    qRgb(96, 34, 20),    qRgb(140, 52, 26),
        qRgb(184, 76, 28),  qRgb(226, 108, 22),  qRgb(244, 146, 30),  qRgb(250, 180, 50),
        qRgb(255, 210, 72), qRgb(255, 232, 130), qRgb(255, 248, 200), qRgb(120, 60, 30),
        qRgb(200, 130, 60), qRgb(170, 96, 40),   qRgb(255, 255, 255), qRgb(70, 40, 24)};
    return toPalette(small, palette);
}

QImage drawHand() {
    // '#' black outline, 'o' white, '+' light grey shading, '.' transparent. The fingertip's
    // outline pixel sits at x 4, y 0: the cursor's hot spot.
    static const char* const rows[] = {
        "...###..............", //
        "..#ooo#.............", //
        "..#ooo#.............", //
        "..#ooo#.............", //
        "..#ooo#.............", //
        "..#ooo#.............", //
        "..#ooo#.............", //
        "..#ooo####..........", //
        "..#ooo#ooo####......", //
        "..#ooo#ooo#ooo###...", //
        "..#ooo#ooo#ooo#oo#..", //
        "..#ooo+ooo+ooo+oo#..", //
        ".##oooooooooooooo#..", //
        "#oo#ooooooooooooo#..", //
        "#ooo#oooooooooooo#..", //
        "#oooo+oooooooooo+#..", //
        ".#oooooooooooooo+#..", //
        "..#ooooooooooooo+#..", //
        "...#oooooooooooo#...", //
        "....#ooooooooooo#...", //
        "....#oooooooooo+#...", //
        "....#oooooooooo+#...", //
        "....#############...", //
    };
    QImage image(32, 32, QImage::Format_Indexed8);
    QVector<QRgb> palette(16, qRgb(0, 0, 0));
    palette[0] = qRgba(0, 0, 0, 0);
    palette[1] = qRgb(0, 0, 0);
    palette[2] = qRgb(255, 255, 255);
    palette[3] = qRgb(192, 192, 192);
    image.setColorTable(palette);
    image.fill(0);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            const char c = row[x];
            image.setPixel(x, y, c == '#' ? 1 : c == 'o' ? 2 : c == '+' ? 3 : 0);
        }
        ++y;
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawassets OUTPUT-FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "drawassets: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = save(drawBackground(), folder, "background.png");
    ok = save(drawCorner(Side::Top, Side::Left), folder, "frame-top-left.png") && ok;
    ok = save(drawCorner(Side::Top, Side::Right), folder, "frame-top-right.png") && ok;
    ok = save(drawCorner(Side::Bottom, Side::Left), folder, "frame-bottom-left.png") && ok;
    ok = save(drawCorner(Side::Bottom, Side::Right), folder, "frame-bottom-right.png") && ok;
    ok = save(drawEdge(Side::Top), folder, "frame-top.png") && ok;
    ok = save(drawEdge(Side::Bottom), folder, "frame-bottom.png") && ok;
    ok = save(drawEdge(Side::Left), folder, "frame-left.png") && ok;
    ok = save(drawEdge(Side::Right), folder, "frame-right.png") && ok;
    ok = save(drawIcon(), folder, "sunvane.png") && ok;
    ok = save(drawHand(), folder, "hand.png") && ok;
    return ok ? 0 : 1;
}
