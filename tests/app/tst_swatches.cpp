// Colour swatches: the picture box, its painting, the channel split and the
// pick from the main window.
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "clsPictureBox.h"
#include "modColor.h"
#include "modMain.h"

namespace {

QRgb Rgb(std::int32_t Colour) {
    return qRgb(Colour & 255, (Colour >> 8) & 255, (Colour >> 16) & 255);
}

// Every pixel of the box's drawing area has Colour.
bool WhollyPainted(const clsPictureBox& Box, std::int32_t Colour) {
    const QImage Picture = Box.Picture();
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            if (Picture.pixel(X, Y) != Rgb(Colour)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class tst_swatches : public QObject {
    Q_OBJECT

private slots:
    void SplitRGB_data();
    void SplitRGB();
    void FillPicturePaintsTheWholeBox();
    void PSetDropsPointsOutside();
    void PictureSurvivesARepaint();
    void ClickTakesTheFocusFirst();
};

void tst_swatches::SplitRGB_data() {
    QTest::addColumn<int>("Colour");
    QTest::addColumn<int>("Red");
    QTest::addColumn<int>("Green");
    QTest::addColumn<int>("Blue");
    QTest::newRow("mixed") << 255 + 256 * 128 + 65536 * 64 << 255 << 128 << 64;
    QTest::newRow("green only") << 256 * 255 << 0 << 255 << 0;
    QTest::newRow("red only") << 255 << 255 << 0 << 0;
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("white") << 0xFFFFFF << 255 << 255 << 255;
    QTest::newRow("grey preset") << 128 + 256 * 128 + 65536 * 128 << 128 << 128 << 128;
}

void tst_swatches::SplitRGB() {
    QFETCH(int, Colour);
    QFETCH(int, Red);
    QFETCH(int, Green);
    QFETCH(int, Blue);
    std::int32_t R = -1, G = -1, B = -1;
    modColor::SplitRGB(Colour, R, G, B);
    QCOMPARE(R, Red);
    QCOMPARE(G, Green);
    QCOMPARE(B, Blue);
    QCOMPARE(modColor::GetRed(Colour), Red);
    QCOMPARE(modColor::GetGreen(Colour), Green);
    QCOMPARE(modColor::GetBlue(Colour), Blue);
}

void tst_swatches::FillPicturePaintsTheWholeBox() {
    for (const QSize Size : {QSize(21, 21), QSize(1, 1), QSize(40, 7)}) {
        clsPictureBox Box;
        Box.setFixedSize(Size);
        const std::int32_t Colour = 255 + 256 * 128 + 65536 * 64;
        modMain::FillPicture(Box, Colour);
        QCOMPARE(Box.Picture().size(), Size);
        QVERIFY2(WhollyPainted(Box, Colour),
                 qPrintable(QString("size %1x%2").arg(Size.width()).arg(Size.height())));
    }
}

void tst_swatches::PSetDropsPointsOutside() {
    clsPictureBox Box;
    Box.setFixedSize(21, 21);
    const QImage Before = Box.Picture();
    for (const QPoint P : {QPoint(21, 0), QPoint(0, 21), QPoint(-1, 5), QPoint(5, -1)}) {
        Box.PSet(P.x(), P.y(), 0);
    }
    QCOMPARE(Box.Picture(), Before);
    QCOMPARE(QColor(Before.pixel(10, 10)), QColor(224, 224, 224));
}

void tst_swatches::PictureSurvivesARepaint() {
    QWidget Window;
    auto* Box = new clsPictureBox(&Window);
    Box->setGeometry(10, 10, 21, 21);
    Window.resize(60, 60);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    modMain::FillPicture(*Box, 7 + 65536 * 25);
    Window.repaint();
    const QImage Shown = Box->grab().toImage();
    QCOMPARE(Shown.pixel(0, 0), Rgb(7 + 65536 * 25));
    QCOMPARE(Shown.pixel(20, 20), Rgb(7 + 65536 * 25));
}

void tst_swatches::ClickTakesTheFocusFirst() {
    QWidget Window;
    auto* Edit = new QLineEdit(&Window);
    Edit->setGeometry(0, 0, 40, 20);
    auto* Box = new clsPictureBox(&Window);
    Box->setGeometry(50, 0, 21, 21);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    Edit->setFocus();
    QVERIFY(Edit->hasFocus());
    bool FocusAtClick = false;
    connect(Box, &clsPictureBox::Click, [&] { FocusAtClick = Box->hasFocus(); });
    QSignalSpy Clicks(Box, &clsPictureBox::Click);
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(Clicks.count(), 1);
    QVERIFY(FocusAtClick);
    QTest::mouseClick(Box, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(Clicks.count(), 1);
}

QTEST_MAIN(tst_swatches)
#include "tst_swatches.moc"
