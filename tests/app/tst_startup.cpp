// The program's start: the splash and how it ends, the main window's first
// show with the one-time tip, and the web links. Web addresses are caught by
// a URL handler, so no browser is started.
#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "clsFakeDialogs.h"
#include "clsLabel.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "modForms.h"
#include "modHyperlink.h"
#include "modMain.h"
#include "modModal.h"
#include "modTestSettings.h"

namespace {

using Kind = clsFakeDialogs::Kind;

const QString TipText =
    QStringLiteral("Tip : Click the color box to pick a color from the palette");
const QString TipTitle = QStringLiteral("The one and only tip");

} // namespace

// Each test starts from a missing tip setting, an empty list of opened addresses and fresh fake
// dialogs, and ends with its windows unloaded. Most tests click the splash and then wait in
// WaitForStartUp, because the click shows the main window at once while the start-up steps run
// later from the event loop.
class tst_startup : public QObject {
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name through the meta-object system, so it must stay a slot
    // named as in initTestCase. It only records the address.
    void OpenUrl(const QUrl& Url) { m_Opened.append(Url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void TheSplashWindow();
    void TheTipShowsOnceAndIsStoredFirst();
    void TheTipSetting_data();
    void TheTipSetting();
    void WithoutAClickTheTimerEndsTheSplash();
    void AClickOnTheSplashEndsItAtOnce();
    void AClickOnTheSplashLinkOpensTheAddressAfterTheTip();
    void TheMainWindowLinkOpensTheAddressEveryTime();
    void TheStartUpStepsRunOnce();
    void AnAddressWithoutASchemeOpensAsHttps();
    void TheProgramNeedsADisplay();
    void TheProgramReadsNoCommandLine();

private:
    // Loads and shows the splash, as main() does.
    frmSplash* Start();
    // Waits for the start-up steps to end: they unload the splash.
    void WaitForStartUp();
    QUrl Expected() const;

    // Addresses in the order they were opened; init empties it before each test.
    QList<QUrl> m_Opened;
    // Null while a test works with the real message box.
    std::unique_ptr<clsFakeDialogs> m_Dialogs;
};

void tst_startup::initTestCase() {
    // Both schemes need a handler, since the tests open an http address as well as https ones.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "OpenUrl");
}

void tst_startup::cleanupTestCase() {
    // The handlers point at this object, so they must be gone before it is.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void tst_startup::init() {
    m_Opened.clear();
    // The flag is global and would otherwise carry over from one test to the next.
    modMain::bOpenSite = false;
    // A null string stands for a setting that is missing, the one state in which the tip appears.
    QVERIFY(modTestSettings::SetTip(QString()));
    m_Dialogs = std::make_unique<clsFakeDialogs>();
}

void tst_startup::cleanup() {
    // The windows go first, while the fake dialogs, where a test has them, are still in place.
    modForms::UnloadAll();
    m_Dialogs.reset();
}

// Returns null if the window is not exposed in time. The start-up steps unload the splash, so a
// test that looks at it afterwards holds it in a QPointer.
frmSplash* tst_startup::Start() {
    frmSplash& Splash = modForms::SplashForm();
    Splash.show();
    if (!QTest::qWaitForWindowExposed(&Splash)) {
        return nullptr;
    }
    return &Splash;
}

void tst_startup::WaitForStartUp() {
    // The wait runs the event loop, which is what lets the queued start-up steps proceed.
    QTRY_VERIFY(modForms::LoadedSplash() == nullptr);
}

QUrl tst_startup::Expected() const {
    return QUrl(QStringLiteral("https://sunvane.example.org"));
}

void tst_startup::TheSplashWindow() {
    frmSplash* Splash = Start();
    QVERIFY(Splash != nullptr);
    QCOMPARE(Splash->size(), QSize(300, 200));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(Splash->minimumSize(), Splash->maximumSize());
    QCOMPARE(Splash->windowTitle(), QString());
    QVERIFY(Splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(Splash->windowType(), Qt::SplashScreen);
    QVERIFY(!Splash->windowIcon().isNull());
    const QRect Screen = Splash->screen()->availableGeometry();
    // One pixel of slack covers integer rounding: on a screen 801 wide the centre is 400, while a
    // 300-wide window placed at 250 has its centre at (250 + 549) / 2 = 399.
    QVERIFY(qAbs(Splash->geometry().center().x() - Screen.center().x()) <= 1);
    QVERIFY(qAbs(Splash->geometry().center().y() - Screen.center().y()) <= 1);

    // The picture fills the window from its top-left corner.
    const QImage Picture(":/assets/splash.png");
    QCOMPARE(Picture.size(), QSize(300, 200));
    const QImage Shown = Splash->grab().toImage();
    // The points include two opposite corners and keep clear of the link, which covers y 180 to
    // 196 from x 152 on: (299, 199) lies below it and (10, 190) to its left.
    for (const QPoint At : {QPoint(0, 0), QPoint(150, 60), QPoint(299, 199), QPoint(10, 190)}) {
        QCOMPARE(QColor(Shown.pixel(At)), QColor(Picture.pixel(At)));
    }

    clsLabel* Link = Splash->lblHyperLink();
    QCOMPARE(Link->text(), modHyperlink::WebAddress());
    QCOMPARE(Link->geometry(), QRect(152, 180, 257, 17));
    QCOMPARE(Link->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    // Without a fill of its own the label lets the picture show through.
    QVERIFY(!Link->autoFillBackground());
    QVERIFY(Link->font().underline());
    QCOMPARE(Link->cursor().hotSpot(), QPoint(4, 0));
    QCOMPARE(Link->cursor().pixmap().size(), QSize(32, 32));

    QVERIFY(Splash->timTimer()->isActive());
    QCOMPARE(Splash->timTimer()->interval(), 4000);
    // The main window is not loaded until the splash ends; the tests below rely on this to tell
    // when that happens.
    QVERIFY(modForms::LoadedMain() == nullptr);
}

void tst_startup::TheTipShowsOnceAndIsStoredFirst() {
    // The real message box, answered as a person would.
    m_Dialogs.reset();
    // Read while the box is still open, so "1" here proves that the setting is written before the
    // tip is answered, not after.
    QString StoredWhileShown;
    // A failed check inside the callback returns from the callback only; this stays false then,
    // and the test notices.
    bool Answered = false;
    // Must be set before the click: the box is modal, and the start-up steps stand still until the
    // callback presses Ok.
    modModal::WhenShown([&](QWidget* Modal) {
        auto* Box = qobject_cast<QMessageBox*>(Modal);
        QVERIFY(Box != nullptr);
        StoredWhileShown = modTestSettings::Tip();
        QCOMPARE(Box->text(), TipText);
        QCOMPARE(Box->windowTitle(), TipTitle);
        QCOMPARE(Box->icon(), QMessageBox::Information);
        QCOMPARE(Box->standardButtons(), QMessageBox::Ok);
        // The main window shows the defaults behind the tip.
        QCOMPARE(modForms::MainForm().windowTitle(), QString("Sunvane : NEW"));
        QCOMPARE(modForms::MainForm().txtColor(0)->text(), QString("128"));
        Answered = true;
        Box->button(QMessageBox::Ok)->click();
    });
    // The point (20, 20) is on the picture, well away from the link, so this click opens no
    // address.
    QTest::mouseClick(Start(), Qt::LeftButton, {}, QPoint(20, 20));
    WaitForStartUp();
    QVERIFY(Answered);
    QCOMPARE(StoredWhileShown, QString("1"));

    // The next start shows none.
    modForms::UnloadAll();
    m_Dialogs = std::make_unique<clsFakeDialogs>();
    QTest::mouseClick(Start(), Qt::LeftButton, {}, QPoint(20, 20));
    WaitForStartUp();
    QVERIFY(m_Dialogs->Calls().isEmpty());
    QCOMPARE(modTestSettings::Tip(), QString("1"));
}

// Only a missing setting brings up the tip. Any stored text counts as shown, even "0", and is left
// as it was.
void tst_startup::TheTipSetting_data() {
    QTest::addColumn<QString>("Stored");
    QTest::addColumn<bool>("TipShown");
    QTest::addColumn<QString>("StoredAfter");
    QTest::newRow("missing") << QString() << true << "1";
    QTest::newRow("1") << "1" << false << "1";
    QTest::newRow("0") << "0" << false << "0";
    QTest::newRow("any other text") << "no thanks" << false << "no thanks";
}

void tst_startup::TheTipSetting() {
    QFETCH(QString, Stored);
    QFETCH(bool, TipShown);
    QFETCH(QString, StoredAfter);
    QVERIFY(modTestSettings::SetTip(Stored));
    if (TipShown) {
        // An answer is queued only where a box is due.
        m_Dialogs->QueueAnswer(clsDialogs::Answer::Ok);
    }
    QTest::mouseClick(Start(), Qt::LeftButton, {}, QPoint(20, 20));
    WaitForStartUp();
    const auto Boxes = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Boxes.size(), TipShown ? 1 : 0);
    if (TipShown) {
        QCOMPARE(Boxes[0].Text, TipText);
        QCOMPARE(Boxes[0].Title, TipTitle);
        QCOMPARE(Boxes[0].ButtonSet, clsDialogs::Buttons::Ok);
        QCOMPARE(Boxes[0].IconKind, clsDialogs::Icon::Information);
        QCOMPARE(Boxes[0].Owner, static_cast<QWidget*>(&modForms::MainForm()));
    }
    QCOMPARE(modTestSettings::Tip(), StoredAfter);
}

void tst_startup::WithoutAClickTheTimerEndsTheSplash() {
    QVERIFY(modTestSettings::TipShown());
    QElapsedTimer Clock;
    // The clock starts before the splash is shown, so the measured time covers the timer's whole
    // run.
    Clock.start();
    QPointer<frmSplash> Splash = Start();
    QVERIFY(Splash);
    // The limit is well above the splash's 4 seconds, which the usual 5-second wait would leave
    // little room for.
    QTRY_VERIFY_WITH_TIMEOUT(modForms::LoadedMain() != nullptr, 10000);
    // Not before the splash's time is up.
    QVERIFY2(Clock.elapsed() >= 3900, qPrintable(QString::number(Clock.elapsed())));
    QVERIFY(modForms::MainForm().isVisible());
    WaitForStartUp();
    // The QPointer turns null only when the splash is deleted; hiding it would not be enough.
    QVERIFY(Splash.isNull());
    QVERIFY(m_Opened.isEmpty());
    QVERIFY(!modMain::bOpenSite);
}

void tst_startup::AClickOnTheSplashEndsItAtOnce() {
    QVERIFY(modTestSettings::TipShown());
    QPointer<frmSplash> Splash = Start();
    QVERIFY(Splash);
    QPointer<QTimer> Timer = Splash->timTimer();
    // The click is delivered directly and returns without running queued work, so the checks below
    // see just what the click itself did.
    QTest::mouseClick(Splash, Qt::LeftButton, {}, QPoint(20, 20));
    // At once, before the event loop runs again.
    QVERIFY(modForms::LoadedMain() != nullptr && modForms::MainForm().isVisible());
    QVERIFY(!Splash->isVisible());
    // A timer left running could end the splash a second time.
    QVERIFY(!Timer->isActive());
    QVERIFY(!modMain::bOpenSite);
    // The start-up steps come from the event loop, not from the click.
    QCOMPARE(modForms::MainForm().windowTitle(), QString("Sunvane"));
    WaitForStartUp();
    QVERIFY(Splash.isNull() && Timer.isNull());
    QCOMPARE(modForms::MainForm().windowTitle(), QString("Sunvane : NEW"));
    QVERIFY(m_Opened.isEmpty());
}

void tst_startup::AClickOnTheSplashLinkOpensTheAddressAfterTheTip() {
    m_Dialogs.reset();
    // Stays -1 if the tip never appears, which the later comparison with 0 tells apart from a tip
    // shown before any address was opened.
    qsizetype OpenedDuringTip = -1;
    modModal::WhenShown([&](QWidget* Modal) {
        OpenedDuringTip = m_Opened.size();
        auto* Box = qobject_cast<QMessageBox*>(Modal);
        QVERIFY(Box != nullptr);
        QCOMPARE(Box->windowTitle(), TipTitle);
        Box->button(QMessageBox::Ok)->click();
    });
    frmSplash* Splash = Start();
    QVERIFY(Splash);
    QTest::mouseClick(Splash->lblHyperLink(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(modForms::MainForm().isVisible());
    QVERIFY(!Splash->isVisible());
    // The click only sets the flag; the address is opened later, during the start-up steps, which
    // also clear the flag.
    QVERIFY(modMain::bOpenSite);
    WaitForStartUp();
    QCOMPARE(OpenedDuringTip, qsizetype(0));
    QCOMPARE(m_Opened, QList<QUrl>{Expected()});
    QVERIFY(!modMain::bOpenSite);
}

void tst_startup::TheMainWindowLinkOpensTheAddressEveryTime() {
    QVERIFY(modTestSettings::TipShown());
    QTest::mouseClick(Start(), Qt::LeftButton, {}, QPoint(20, 20));
    WaitForStartUp();
    frmMain& Window = modForms::MainForm();
    // An unsaved edit, so that the checks after the clicks can show that following the link leaves
    // the document alone.
    Window.txtColor(4)->setText("17");
    clsLightingSet& Set = Window.Document();
    auto* Link = Window.findChild<clsLabel*>("lblHyperLink");
    QVERIFY(Link != nullptr);
    QCOMPARE(Link->text(), modHyperlink::WebAddress());
    QCOMPARE(Link->cursor().hotSpot(), QPoint(4, 0));
    for (int Click = 1; Click <= 3; ++Click) {
        QTest::mouseClick(Link, Qt::LeftButton, {}, QPoint(5, 5));
        // The loop counter doubles as the expected total: one new address for each click.
        QCOMPARE(m_Opened.size(), Click);
        QCOMPARE(m_Opened.last(), Expected());
    }
    QCOMPARE(Set.Slot(4), std::string("17"));
    QVERIFY(Set.bModified());
    // The flag serves the splash's link; here the address opens during the click.
    QVERIFY(!modMain::bOpenSite);
    QCOMPARE(Window.windowTitle(), QString("Sunvane : NEW"));
}

void tst_startup::TheStartUpStepsRunOnce() {
    QVERIFY(modTestSettings::TipShown());
    QTest::mouseClick(Start(), Qt::LeftButton, {}, QPoint(20, 20));
    WaitForStartUp();
    frmMain& Window = modForms::MainForm();
    clsLightingSet& Set = Window.Document();
    QCOMPARE(Set.Slot(0), std::string("128"));
    QCOMPARE(Set.Slot(12), std::string("0"));
    QVERIFY(!Set.bModified());

    // These edits would be overwritten by the defaults if the start-up steps ran again.
    Window.txtColor(0)->setText("200");
    Window.txtSet()->setText("Dusk");
    // A message box, the window hidden and shown, and activated again.
    m_Dialogs->QueueAnswer(clsDialogs::Answer::Ok);
    Window.findChild<QAction*>("mnuAbout")->trigger();
    Window.hide();
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    Window.activateWindow();
    // Gives the event loop time to run anything that showing or activating the window may have
    // queued.
    QTest::qWait(50);
    QCOMPARE(Set.Slot(0), std::string("200"));
    QCOMPARE(Set.sSetName(), std::string("Dusk"));
    QVERIFY(Set.bModified());
    // The one box is the About box, so the tip did not come up either.
    QCOMPARE(m_Dialogs->CallsOf(Kind::MessageBox).size(), 1);
}

void tst_startup::AnAddressWithoutASchemeOpensAsHttps() {
    modHyperlink::OpenHyperlink("sunvane.example.org");
    modHyperlink::OpenHyperlink("http://sunvane.example.org/lighting");
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(m_Opened, (QList<QUrl>{QUrl("https://sunvane.example.org"),
                                    QUrl("http://sunvane.example.org/lighting")}));
}

void tst_startup::TheProgramNeedsADisplay() {
    QProcess Program;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since it could name a platform such as offscreen that needs no
    // display.
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        Environment.remove(Name);
    }
    Program.setProcessEnvironment(Environment);
    Program.start(SUNVANE_PROGRAM, {});
    QVERIFY(Program.waitForFinished(30000));
    // A normal exit with code 1 rules out a crash or an abort inside Qt.
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.exitCode(), 1);
    const QString Said = QString::fromLocal8Bit(Program.readAllStandardError());
    // One line break, and that at the end, means exactly one line of output.
    QVERIFY2(Said.count('\n') == 1 && Said.endsWith('\n') &&
                 Said.contains("needs an X11 or Wayland display") && Said.contains("DISPLAY") &&
                 Said.contains("WAYLAND_DISPLAY"),
             qPrintable(Said));
    QCOMPARE(Program.readAllStandardOutput(), QByteArray());
}

void tst_startup::TheProgramReadsNoCommandLine() {
    // Qt would stop at once on a platform that does not exist; ignored, the
    // program starts on the one the environment names, and its start-up
    // steps store the tip's setting.
    QTemporaryDir Config;
    QVERIFY(Config.isValid());
    QProcess Program;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A folder of its own keeps the user's settings untouched and makes the file's appearance a
    // sign that the start-up steps ran.
    Environment.insert("XDG_CONFIG_HOME", Config.path());
    Program.setProcessEnvironment(Environment);
    Program.setProcessChannelMode(QProcess::MergedChannels);
    Program.start(SUNVANE_PROGRAM, {"-platform", "none-such", "-style", "none-such", "-reverse"});
    QVERIFY(Program.waitForStarted());
    const QString Settings = Config.filePath("Sunvane/Sunvane.conf");
    // Ends early if the program stops, so that a failed start need not use up the full minute.
    const bool Started = QTest::qWaitFor(
        [&] { return Program.state() != QProcess::Running || QFile::exists(Settings); }, 60000);
    // Must be read before the kill, which would make every run look stopped.
    const bool Running = Program.state() == QProcess::Running;
    Program.kill();
    Program.waitForFinished();
    QVERIFY2(Started && Running, Program.readAll().constData());
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
