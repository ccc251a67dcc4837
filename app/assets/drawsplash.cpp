// Draws the splash picture, 300 x 200 pixels: the main window's value fields
// with their defaults, toned down to a dark sepia, under the program's title
// and version. It renders the real window, offscreen, so the picture follows
// the window whenever that changes: drawsplash OUTPUT-FOLDER
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "frmMain.h"
#include "modApp.h"

namespace {

constexpr int Width = 300;
constexpr int Height = 200;

QFont TitleFont(qreal PixelSize, bool Bold) {
    QFont Font;
    Font.setFamilies({QStringLiteral("C059"), QStringLiteral("Nimbus Roman"),
                      QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    Font.setStyleHint(QFont::Serif);
    Font.setPixelSize(qRound(PixelSize));
    Font.setBold(Bold);
    return Font;
}

// Grey levels of the window's fields, coloured from a deep brown to amber.
QImage Sepia(const QImage& Source) {
    QImage Image = Source.convertToFormat(QImage::Format_RGB32);
    for (int Y = 0; Y < Image.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Image.width(); ++X) {
            const double Level = qGray(Line[X]) / 255.0;
            Line[X] = qRgb(int(18 + 150 * Level), int(10 + 100 * Level), int(4 + 48 * Level));
        }
    }
    return Image;
}

void DrawOutlinedText(QPainter& Painter, const QFont& Font, const QPointF& Baseline,
                      const QString& Text, const QColor& Fill, const QColor& Outline) {
    QPainterPath Path;
    Path.addText(Baseline, Font, Text);
    Painter.setPen(QPen(Outline, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Path);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Fill);
    Painter.drawPath(Path);
}

QImage DrawSplash() {
    frmMain Window;
    // The defaults in the fields, as the window shows them after start-up.
    Window.Document().ResetLightingSet();
    // The splash shows a link of its own at about the same place.
    if (auto* Link = Window.findChild<QWidget*>(QStringLiteral("lblHyperLink"))) {
        Link->hide();
    }
    const QImage Fields = Window.centralWidget()->grab().toImage();

    // The value grid and its swatches, scaled to the splash's size.
    const QRect Grid(96, 4, 333, 222);
    QImage Picture = Sepia(Fields.copy(Grid))
                         .scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    // Darker at the top for the title and at the bottom for the light grey link.
    QLinearGradient Shade(0, 0, 0, Height);
    Shade.setColorAt(0.0, QColor(10, 5, 2, 215));
    Shade.setColorAt(0.45, QColor(10, 5, 2, 120));
    Shade.setColorAt(0.75, QColor(10, 5, 2, 150));
    Shade.setColorAt(1.0, QColor(10, 5, 2, 235));
    Painter.fillRect(Picture.rect(), Shade);

    const QColor Gold(255, 204, 92);
    const QColor Ember(70, 26, 6);
    const QFont Title = TitleFont(54, true);
    const QString Name = QStringLiteral("Sunvane");
    const qreal NameWidth = QFontMetricsF(Title).horizontalAdvance(Name);
    DrawOutlinedText(Painter, Title, QPointF((Width - NameWidth) / 2, 92), Name, Gold, Ember);

    const QFont Version = TitleFont(15, false);
    const QString VersionText = QStringLiteral("Version %1.%2.%3")
                                    .arg(modApp::Major())
                                    .arg(modApp::Minor())
                                    .arg(modApp::Revision());
    const qreal VersionWidth = QFontMetricsF(Version).horizontalAdvance(VersionText);
    DrawOutlinedText(Painter, Version, QPointF((Width - VersionWidth) / 2, 118), VersionText,
                     QColor(250, 236, 200), Ember);

    // A thin gilded rule round the edge, since the splash has no frame.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QColor(150, 104, 36));
    Painter.drawRect(0, 0, Width - 1, Height - 1);
    Painter.setPen(QColor(60, 36, 12));
    Painter.drawRect(1, 1, Width - 3, Height - 3);
    Painter.end();
    return Picture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawsplash OUTPUT-FOLDER\n");
        return 2;
    }
    QApplication Application(argc, argv);
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(Folder) || !DrawSplash().save(Folder + "/splash.png", "PNG")) {
        std::fprintf(stderr, "drawsplash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
