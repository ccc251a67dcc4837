// Colour swatches: the picture box, its painting, the channel split and the
// pick from the main window.
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "clsFakeDialogs.h"
#include "clsPictureBox.h"
#include "frmMain.h"
#include "modColor.h"
#include "modMain.h"
#include "modTestSettings.h"

namespace {

// Colour keeps red in its lowest byte, then green, then blue, while a QRgb has blue lowest, so
// comparing the two numbers directly would swap red and blue. 255 + 256 * 128 + 65536 * 64 gives
// qRgb(255, 128, 64). qRgb also sets the alpha to 255, so a transparent pixel does not match.
QRgb Rgb(std::int32_t Colour) {
    return qRgb(Colour & 255, (Colour >> 8) & 255, (Colour >> 16) & 255);
}

// Every pixel of the box's drawing area has Colour.
bool WhollyPainted(const clsPictureBox& Box, std::int32_t Colour) {
    // A picture of no size passes, since neither loop runs, so a caller that needs the area to
    // exist must compare the size as well.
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

// Qt Test runs the private slots in the order they are declared, after initTestCase, and runs a
// test once for each row of the slot that has its name and _data.
class tst_swatches : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Comes before any window exists, so that standard paths looked up later lead to the test
        // locations and not to the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The one-time tip has its own tests.
        QVERIFY(modTestSettings::TipShown());
    }
    void SplitRGB_data();
    void SplitRGB();
    void FillPicturePaintsTheWholeBox();
    void PSetDropsPointsOutside();
    void PictureSurvivesARepaint();
    void ClickTakesTheFocusFirst();
    void PickFromTheWindow_data();
    void PickFromTheWindow();
    void ResetPaintsEverySwatchGrey();
};

void tst_swatches::SplitRGB_data() {
    QTest::addColumn<int>("Colour");
    QTest::addColumn<int>("Red");
    QTest::addColumn<int>("Green");
    QTest::addColumn<int>("Blue");
    // The sum 255 + 32768 + 4194304 is 4227327, or 0x4080FF, whose bytes from the lowest up are
    // 255, 128 and 64. Three different values show up channels that are swapped.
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
    // No channel can be -1, so an output that SplitRGB leaves unwritten fails its comparison.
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
    // The 40 by 7 box shows up a fill that swaps width and height.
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
    // Valid coordinates run from 0 to 20, so each point is one step outside on a single side while
    // its other coordinate is valid.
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
    // The colour is red 7, green 0, blue 25. The repaint and the grab both come after the fill, so
    // the box has to paint from what it stored.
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
    // Reads the focus while the signal is being raised; a look at it after mouseClick would also
    // pass if the box took the focus too late.
    connect(Box, &clsPictureBox::Click, [&] { FocusAtClick = Box->hasFocus(); });
    QSignalSpy Clicks(Box, &clsPictureBox::Click);
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(Clicks.count(), 1);
    QVERIFY(FocusAtClick);
    QTest::mouseClick(Box, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(Clicks.count(), 1);
}

void tst_swatches::PickFromTheWindow_data() {
    QTest::addColumn<int>("Row");
    QTest::addColumn<QStringList>("Before"); // the row's three integer slots
    QTest::addColumn<int>("Chosen");         // -1: the dialog is cancelled
    QTest::addColumn<int>("Preset");         // the colour the dialog starts on
    QTest::addColumn<QStringList>("After");
    QTest::addColumn<bool>("Modified"); // starting from a saved set

    const QStringList Grey{"128", "128", "128"};
    const int GreyValue = 128 + 256 * 128 + 65536 * 128;
    QTest::newRow("cancel") << 0 << Grey << -1 << GreyValue << Grey << false;
    QTest::newRow("row 1 orange") << 1 << Grey << 255 + 256 * 128 + 65536 * 64 << GreyValue
                                  << QStringList{"255", "128", "64"} << true;
    QTest::newRow("black is one digit each")
        << 3 << Grey << 0 << GreyValue << QStringList{"0", "0", "0"} << true;
    // The chosen colour equals the preset, yet "007" is replaced by "7", so the set counts as
    // modified: the texts decide, not the colour.
    QTest::newRow("leading zeros preset and rewritten")
        << 2 << QStringList{"007", "0", "25"} << 7 + 65536 * 25 << 7 + 65536 * 25
        << QStringList{"7", "0", "25"} << true;
    QTest::newRow("same colour, same texts")
        << 0 << Grey << GreyValue << GreyValue << Grey << false;
    // For the preset the empty text counts as 0, "x9" as 9 and "999" as 255; the cancel then
    // leaves the uncleaned texts in place.
    QTest::newRow("texts not clean yet preset their cleaned values")
        << 1 << QStringList{"", "x9", "999"} << -1 << 0 + 256 * 9 + 65536 * 255
        << QStringList{"", "x9", "999"} << false;
}

// A pick through the main window: the preset, the three slot puts in red,
// green, blue order, the swatch repaint, and nothing outside the row changed.
void tst_swatches::PickFromTheWindow() {
    QFETCH(int, Row);
    QFETCH(QStringList, Before);
    QFETCH(int, Chosen);
    QFETCH(int, Preset);
    QFETCH(QStringList, After);
    QFETCH(bool, Modified);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    clsFakeDialogs Dialogs;
    frmMain Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    // Handles events until the title appears, so the slots are filled only once the window has
    // reached its new document.
    QTRY_COMPARE(Window.windowTitle(), QString("Sunvane : NEW"));

    clsLightingSet& Set = Window.Document();
    for (int i = 0; i < 3; ++i) {
        Set.Slot(3 * Row + i, Before[i].toStdString());
    }
    Set.sFilePath(Dir.filePath("pick.lgt").toStdString());
    // Saving clears the modified mark, so a mark found after the click comes from the pick and not
    // from filling the slots.
    QVERIFY(Set.WriteLightFile().Ok());
    QVERIFY(!Set.bModified());

    std::vector<std::string> Others;
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        Others.push_back(Set.Slot(Index));
    }
    const QImage OtherSwatch = Window.picColor((Row + 1) % 4)->Picture();

    Dialogs.QueueColor(Chosen);
    QTest::mouseClick(Window.picColor(Row), Qt::LeftButton, {}, QPoint(10, 10));

    const auto Picks = Dialogs.CallsOf(clsFakeDialogs::Kind::ChooseColor);
    QCOMPARE(Picks.size(), 1);
    QCOMPARE(Picks[0].Initial, Preset);
    QCOMPARE(Picks[0].Owner, &Window);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(QString::fromStdString(Set.Slot(3 * Row + i)), After[i]);
        QCOMPARE(Window.txtColor(3 * Row + i)->text(), After[i]);
    }
    QCOMPARE(Set.bModified(), Modified);
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        // For row 1 this leaves out slots 3, 4 and 5 and compares all the others, angles and
        // fractions included, with their texts from before the pick.
        if (Index / 3 != Row || Index >= 12) {
            QCOMPARE(Set.Slot(Index), Others[Index]);
        }
    }
    QCOMPARE(Window.picColor((Row + 1) % 4)->Picture(), OtherSwatch);
    if (Chosen != -1) {
        QVERIFY(WhollyPainted(*Window.picColor(Row), Chosen));
    }
    QCOMPARE(QString::fromStdString(Set.sSetName()), QString());
    QCOMPARE(Window.windowTitle(), QString("Sunvane : pick.lgt"));
}

void tst_swatches::ResetPaintsEverySwatchGrey() {
    clsFakeDialogs Dialogs;
    frmMain Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QTRY_COMPARE(Window.windowTitle(), QString("Sunvane : NEW"));
    for (int Row = 0; Row < 4; ++Row) {
        QCOMPARE(Window.picColor(Row)->size(), QSize(21, 21));
        QVERIFY(WhollyPainted(*Window.picColor(Row), 128 + 256 * 128 + 65536 * 128));
    }
}

// The class has Q_OBJECT in a .cpp file, so its moc output must be included here; no header brings
// it in.
QTEST_MAIN(tst_swatches)
#include "tst_swatches.moc"
