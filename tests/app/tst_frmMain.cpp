// The main window driven by its controls' names: the binding to the document,
// LostFocus, the focus order, the menus and the commands with their questions
// and failures. Dialogs are answered by clsFakeDialogs.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <unistd.h>

#include "clsFakeDialogs.h"
#include "clsPictureBox.h"
#include "frmMain.h"
#include "modModal.h"
#include "modPendingEvents.h"
#include "modPendingEventsHook.h"
#include "modTestSettings.h"
#include "modUnprivileged.h"

namespace {

using Kind = clsFakeDialogs::Kind;
using Answer = clsDialogs::Answer;

// A file that cannot be opened gives a marker text and not an empty array, so a missing file is
// not mistaken for an empty one when contents are compared.
QByteArray FileBytes(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
}

// Creates the file or replaces what it held. False when it cannot be opened or when fewer bytes
// were taken than given.
bool WriteBytes(const QString& Path, const QByteArray& Bytes) {
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

// The document holds its texts as std::string and the boxes as QString; comparisons are made on
// the UTF-8 form.
std::string Std(const QString& Text) {
    return Text.toStdString();
}

// Everything a failed command must leave as it was.
struct Snapshot {
    // Indexed by slot number, so a test can change one entry and compare again, as QuitAndClose
    // does with slot 19.
    std::vector<std::string> Slots;
    std::string Name, Path;
    bool Modified = false;
    QString Caption;

    // Copies the values, so the snapshot stays as it was while the window goes on changing.
    static Snapshot Of(frmMain& Window) {
        Snapshot Taken;
        clsLightingSet& Set = Window.Document();
        for (int I = 0; I < clsLightingSet::SlotCount; ++I) {
            Taken.Slots.push_back(Set.Slot(I));
        }
        Taken.Name = Set.sSetName();
        Taken.Path = Set.sFilePath();
        Taken.Modified = Set.bModified();
        Taken.Caption = Window.windowTitle();
        return Taken;
    }
    // Compares every member. A member added to the struct must also be filled in Of(), or two
    // default values would be compared and would always match.
    bool operator==(const Snapshot&) const = default;
};

// The first box of Window that does not show what the document holds, as
// "name: shown / held"; empty when every box does.
QString OutOfStep(frmMain& Window) {
    const clsLightingSet& Set = Window.Document();
    for (int I = 0; I < clsLightingSet::SlotCount; ++I) {
        if (Std(Window.txtColor(I)->text()) != Set.Slot(I)) {
            // The two texts go in through one arg() call, so that a percent sign followed by a
            // digit in the first is not taken for a place marker of the second.
            return QString("txtColor(%1): %2 / %3")
                .arg(I)
                .arg(Window.txtColor(I)->text(), QString::fromStdString(Set.Slot(I)));
        }
    }
    // Reached only when all slots match, so a fault in a slot is the one reported when both are
    // out of step.
    if (Std(Window.txtSet()->text()) != Set.sSetName()) {
        return "txtSet: " + Window.txtSet()->text();
    }
    return {};
}

// Stands in for the splitter's pending-events hook: a pass at its 1st, 2nd,
// 4th, 8th... call, however much of the file a call stands for, and before
// each pass a queued call for it to run.
namespace PassDriver {
// The hook is installed as a plain function with no object behind it, so its state lives at
// namespace scope. The test that uses it sets both counters to 0 first.
unsigned Calls = 0;
int Passes = 0;
// Refers to the test's local variables, so the test empties it before they go out of scope.
std::function<void()> Queued;

void Hook(std::size_t) {
    ++Calls;
    // Clears the lowest set bit, which leaves 0 just for powers of two: 6 & 5 is 4, so the sixth
    // call returns, while 8 & 7 is 0, so the eighth runs a pass. Passes thus grow rarer as the
    // read gets longer.
    if ((Calls & (Calls - 1)) != 0) {
        return;
    }
    ++Passes;
    // Posted before the pass starts, so that this pass finds it waiting and runs it among the
    // window's own events.
    QMetaObject::invokeMethod(qApp, Queued, Qt::QueuedConnection);
    modPendingEventsHook::RunPass();
}
} // namespace PassDriver

// Looks at every paint of the watched boxes.
class clsPaintWatch : public QObject {
public:
    // OnPaint gets the widget just before it paints, since an event filter sees an event ahead of
    // its target. The text it reads is the one about to be drawn.
    explicit clsPaintWatch(std::function<void(QWidget*)> OnPaint) : m_OnPaint(std::move(OnPaint)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            m_OnPaint(static_cast<QWidget*>(Watched));
        }
        // False lets the event go on to the box, so watching does not stop it from painting.
        return false;
    }

private:
    std::function<void(QWidget*)> m_OnPaint;
};

} // namespace

// Each test, and each data row, gets its own folder, fake dialogs and shown window from init(). A
// test queues the dialog answers, triggers a menu action by its object name, and then compares the
// document, the boxes, the caption, the recorded dialog calls and the files on disk. A dialog call
// with no queued answer is cancelled and counted, so a command that asks too much does not hang
// the run.
class tst_frmMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void FirstShow();
    void PlacesAndSizes_data();
    void PlacesAndSizes();
    void TextsFitTheirControls();
    void Menus();
    void EditsReachTheDocumentAndBack();
    void LongSetNameSurvivesTheBox();
    void LostFocusOnlyWhenAnotherControlTakesIt();
    void SaveCleansTheFocusedBox_data();
    void SaveCleansTheFocusedBox();
    void FocusOrderWraps();
    void About();

    void NewOutcomes_data();
    void NewOutcomes();
    void OpenAfterYesWithKnownPathThenCancel();
    void OpenReadsChosenFile();
    void SaveWithKnownPathReplaces();
    void SaveWithNoPath();
    void OpenFailureChangesNothing_data();
    void OpenFailureChangesNothing();
    void SaveFailureKeepsEverything_data();
    void SaveFailureKeepsEverything();
    void OpenWithoutPermission();
    void SaveWithoutPermission();
    void FailedSaveOnItsOwnFileOffersTheSaveDialog_data();
    void FailedSaveOnItsOwnFileOffersTheSaveDialog();
    void FailedSaveAfterYesStopsNewAndOpen();
    void QuitAndClose_data();
    void QuitAndClose();
    void SaveDialogAsksBeforeReplacing();
    void CaptionShowsTheNameAsItIs();
    void SwatchPickCleansTheEditedBoxFirst();
    void PendingEventsHookRunsQueuedWork();
    void ReadKeepsEveryBoxInStep();

private:
    QString TempPath(const QString& Name) const { return m_Dir->filePath(Name); }
    QLineEdit* Box(int Index) const { return m_Window->txtColor(Index); }
    void Trigger(const char* Item);
    // Writes a set to Path with the given slots changed from the defaults.
    void WriteFixture(const QString& Path, const std::vector<std::pair<int, std::string>>& Slots,
                      const std::string& Name);
    void MakeModified();
    // Runs Command in the application's event loop, as the program runs it.
    // Gives 0 when the program ended, 1 when it goes on with the window shown.
    int RunInEventLoop(const std::function<void()>& Command);
    // Gives true with Path naming a file that this process cannot open in
    // Mode, for the check to run here. As root it sets such a file up, runs
    // Function again as user 65534 on it and gives false: the child did the
    // check, and a failure of the child, or a fault not in place, fails here.
    bool DeniedFile(const char* Function, QIODevice::OpenMode Mode, QString& Path);

    // Members are destroyed in reverse order: the window first, then the fake dialogs, then the
    // folder. cleanup() keeps to the same order.
    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<clsFakeDialogs> m_Dialogs;
    std::unique_ptr<frmMain> m_Window;
};

void tst_frmMain::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void tst_frmMain::init() {
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    // The one-time tip has its own tests.
    QVERIFY(modTestSettings::TipShown());
    // Installed before the window exists, so that a dialog raised from its first show on gets a
    // scripted answer and does not block.
    m_Dialogs = std::make_unique<clsFakeDialogs>();
    m_Window = std::make_unique<frmMain>();
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    m_Window->activateWindow();
    // Keyboard focus is tied to the active window, so the tests that type or tab depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    // The first show's work gives the caption its ": NEW"; the retry waits until that has been
    // done, so that it cannot reset what a test sets up.
    QTRY_COMPARE(m_Window->windowTitle(), QString("Sunvane : NEW"));
}

void tst_frmMain::cleanup() {
    // The window goes while the fake dialogs are still installed, and the folder goes last, when
    // nothing works with files in it.
    m_Window.reset();
    m_Dialogs.reset();
    m_Dir.reset();
}

void tst_frmMain::Trigger(const char* Item) {
    auto* Action = m_Window->findChild<QAction*>(Item);
    // On failure the macro returns from this function only; the calling test goes on and is
    // reported as failed.
    QVERIFY2(Action != nullptr, Item);
    Action->trigger();
}

void tst_frmMain::WriteFixture(const QString& Path,
                               const std::vector<std::pair<int, std::string>>& Slots,
                               const std::string& Name) {
    // A separate document writes the file, so a fixture has the program's own format and the
    // window's document is not touched. Slots that are not listed keep their defaults.
    clsLightingSet Set;
    for (const auto& [Index, Text] : Slots) {
        Set.Slot(Index, Text);
    }
    Set.sSetName(Name);
    // The path has to be set before the write, which takes no path of its own.
    Set.sFilePath(Std(Path));
    QVERIFY(Set.WriteLightFile().Ok());
}

// Types 77 over slot 5. Tests look for it later as " 77." in a saved file, or as 128, the default,
// after a reset.
void tst_frmMain::MakeModified() {
    Box(5)->setFocus();
    // The typed digits replace the 128 in the box; without the selection the box, which takes
    // three characters, would already be full.
    Box(5)->selectAll();
    QTest::keyClicks(Box(5), "77");
    QVERIFY(m_Window->Document().bModified());
}

int tst_frmMain::RunInEventLoop(const std::function<void()>& Command) {
    // Fires as soon as exec() below has started the loop. Command may be held by reference,
    // because this function does not return before the loop has ended.
    QTimer::singleShot(0, m_Window.get(), [this, &Command] {
        Command();
        // The window still shown: nothing would end the loop but this.
        if (m_Window->isVisible()) {
            QCoreApplication::exit(1);
        }
    });
    // A window that went but a program that did not end is a fault too.
    QTimer Stuck;
    // Ends a loop that neither the command nor a quit has ended within 30 seconds. The code 2 fits
    // neither outcome that a test expects.
    connect(&Stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    Stuck.start(30000);
    // Gives 0 when the program quits by itself, or the code passed to exit() above.
    const int Code = QApplication::exec();
    // A quit asked for twice must not reach the next test's window.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return Code;
}

void tst_frmMain::FirstShow() {
    // Constructed but not shown, so it still has the plain caption that the shared window had
    // before its first show.
    frmMain Fresh;
    QCOMPARE(Fresh.windowTitle(), QString("Sunvane"));
    QVERIFY(!(Fresh.windowFlags() & Qt::WindowMaximizeButtonHint));

    // The shared window has been through its first show.
    QCOMPARE(QApplication::focusWidget(), m_Window->txtSet());
    QCOMPARE(m_Window->centralWidget()->size(), QSize(433, 241));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(m_Window->minimumSize(), m_Window->maximumSize());
    for (int Row = 0; Row < clsLightingSet::ColourRowCount; ++Row) {
        // The colour slots start at 128, so every swatch starts as the same mid grey.
        QCOMPARE(QColor(m_Window->picColor(Row)->Picture().pixel(10, 10)), QColor(128, 128, 128));
    }
    const QRect Available = m_Window->screen()->availableGeometry();
    // One pixel of slack, because the centre of an even and of an odd width round differently.
    QVERIFY(qAbs(m_Window->frameGeometry().center().x() - Available.center().x()) <= 1);
    QVERIFY(qAbs(m_Window->frameGeometry().center().y() - Available.center().y()) <= 1);
    // Another show (back from a minimized state, say) does not reset again.
    MakeModified();
    m_Window->hide();
    m_Window->show();
    QTest::qWait(20);
    // Had the second show run the first-show work again, the edit would be gone and the flag
    // cleared.
    QVERIFY(m_Window->Document().bModified());
}

void tst_frmMain::PlacesAndSizes_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QRect>("Geometry");
    // The names are Qt object names, index in parentheses included, and the rectangles are
    // relative to the control's parent.
    QTest::newRow("Label1") << "Label1" << QRect(16, 24, 105, 17);
    QTest::newRow("txtSet") << "txtSet" << QRect(124, 20, 121, 19);
    QTest::newRow("Label6") << "Label6" << QRect(308, 44, 81, 17);
    QTest::newRow("Label9") << "Label9" << QRect(16, 148, 117, 17);
    QTest::newRow("txtColor(0)") << "txtColor(0)" << QRect(124, 60, 29, 21);
    QTest::newRow("Label3(0)") << "Label3(0)" << QRect(155, 68, 9, 17);
    QTest::newRow("txtColor(14)") << "txtColor(14)" << QRect(160, 60, 45, 21);
    QTest::newRow("txtColor(11)") << "txtColor(11)" << QRect(308, 144, 29, 21);
    QTest::newRow("txtColor(25)") << "txtColor(25)" << QRect(344, 144, 45, 21);
    QTest::newRow("txtColor(13)") << "txtColor(13)" << QRect(124, 200, 29, 21);
    QTest::newRow("txtColor(27)") << "txtColor(27)" << QRect(160, 200, 45, 21);
    QTest::newRow("picColor(3)") << "picColor(3)" << QRect(396, 144, 21, 21);
    QTest::newRow("lblHyperLink") << "lblHyperLink" << QRect(272, 208, 161, 17);
    QTest::newRow("Image3") << "Image3" << QRect(420, 228, 13, 13);
    QTest::newRow("Image5(13)") << "Image5(13)" << QRect(392, 0, 33, 13);
    QTest::newRow("Image8(4)") << "Image8(4)" << QRect(420, 136, 13, 33);
}

void tst_frmMain::PlacesAndSizes() {
    QFETCH(QString, Name);
    QFETCH(QRect, Geometry);
    auto* Control = m_Window->centralWidget()->findChild<QWidget*>(Name);
    QVERIFY2(Control != nullptr, qPrintable(Name));
    QCOMPARE(Control->geometry(), Geometry);
}

void tst_frmMain::TextsFitTheirControls() {
    for (QLabel* Label : m_Window->centralWidget()->findChildren<QLabel*>()) {
        if (Label->text().isEmpty()) {
            continue; // a frame piece
        }
        // The text is drawn from the top: its ink must end inside the label.
        const QFontMetrics Metrics(Label->font());
        const QRect Ink = Metrics.tightBoundingRect(Label->text());
        // The ink rectangle is measured from the baseline, so its bottom is how far the text hangs
        // below that line. With an ascent of 12 and a bottom of 3 the ink ends 15 pixels from the
        // top, which fits a label 17 high.
        const QSize Size(Metrics.horizontalAdvance(Label->text()), Metrics.ascent() + Ink.bottom());
        QVERIFY2(Size.width() <= Label->width() && Size.height() < Label->height(),
                 qPrintable(Label->objectName()));
        // Nor does a box or a swatch cover any of it.
        const QRect Text =
            QStyle::alignedRect(Qt::LeftToRight, Label->alignment(), Size, Label->geometry());
        for (QWidget* Control : m_Window->centralWidget()->findChildren<QWidget*>()) {
            // The controls that take focus are the boxes and swatches; labels and frame pieces are
            // passed over, so that a label is not compared with itself.
            if (Control->focusPolicy() != Qt::NoFocus) {
                QVERIFY2(!Control->geometry().intersects(Text),
                         qPrintable(Label->objectName() + " under " + Control->objectName()));
            }
        }
    }
    // The widest values a box can hold.
    for (int Index : {0, 14}) {
        // Slot 0 stands for the three-character integer boxes and slot 14 for the six-character
        // fraction boxes.
        QLineEdit* Edit = Box(Index);
        const QString Widest(Edit->maxLength(), QChar('8'));
        const QFontMetrics Metrics(Edit->font());
        QStyleOptionFrame Option;
        Option.initFrom(Edit);
        const QRect Text =
            Edit->style()->subElementRect(QStyle::SE_LineEditContents, &Option, Edit);
        // QLineEdit keeps 2 pixels free on either side of its text.
        QVERIFY2(Metrics.horizontalAdvance(Widest) <= Text.width() - 4,
                 qPrintable(Edit->objectName()));
    }
    QVERIFY(m_Window->findChild<QLabel*>("lblHyperLink")->font().underline());
}

void tst_frmMain::Menus() {
    const QList<QAction*> Bar = m_Window->menuBar()->actions();
    QCOMPARE(Bar.size(), 2);
    QCOMPARE(Bar[0]->text(), QString("&File"));
    QCOMPARE(Bar[1]->text(), QString("&?"));
    QStringList File;
    for (QAction* Item : Bar[0]->menu()->actions()) {
        // Separators are listed as "-", so the one comparison below checks their places as well as
        // the order of the items.
        File << (Item->isSeparator() ? QString("-") : Item->text());
        QVERIFY(Item->shortcut().isEmpty());
    }
    QCOMPARE(File, (QStringList{"&New", "&Open", "-", "&Save", "-", "&Quit"}));
    QCOMPARE(Bar[1]->menu()->actions().size(), 1);
    QCOMPARE(Bar[1]->menu()->actions()[0]->text(), QString("&About..."));
    QCOMPARE(Bar[1]->menu()->actions()[0]->objectName(), QString("mnuAbout"));
}

void tst_frmMain::EditsReachTheDocumentAndBack() {
    clsLightingSet& Set = m_Window->Document();
    Box(5)->setFocus();
    Box(5)->selectAll();
    QTest::keyClicks(Box(5), "4x");
    // The "x" reaches the document as typed: the value rules wait until the box loses the focus or
    // a command cleans it.
    QCOMPARE(Set.Slot(5), std::string("4x"));
    QVERIFY(Set.bModified());
    // The box takes no more than the slot holds.
    QTest::keyClicks(Box(5), "9999");
    QCOMPARE(Box(5)->text(), QString("4x9"));
    // Of the four nines one still fitted into the box, and the document follows what the box took,
    // not what was typed.
    QCOMPARE(Set.Slot(5), std::string("4x9"));

    Set.Slot(20, "1234567");
    // The other direction has the same limit: a fraction box shows six characters, so the seventh
    // digit is cut.
    QCOMPARE(Box(20)->text(), QString("123456"));

    // The set name goes the same way.
    m_Window->txtSet()->setFocus();
    QTest::keyClicks(m_Window->txtSet(), "Dusk");
    QCOMPARE(Set.sSetName(), std::string("Dusk"));
    Set.sSetName("Dawn");
    QCOMPARE(m_Window->txtSet()->text(), QString("Dawn"));
    // No answer is queued, so the fake replies Cancel and New stops there.
    Trigger("mnuNew"); // modified: asks
    QCOMPARE(m_Dialogs->CallsOf(Kind::MessageBox).size(), 1);
}

void tst_frmMain::LongSetNameSurvivesTheBox() {
    // Longer than 32767 characters, the limit a QLineEdit has by default. With that limit the box
    // would cut the name, and the cut text could find its way back into the document.
    const std::string Long(40000, 'n');
    m_Window->Document().sSetName(Long);
    QCOMPARE(m_Window->txtSet()->text().size(), 40000);
    QCOMPARE(m_Window->Document().sSetName(), Long);
}

void tst_frmMain::LostFocusOnlyWhenAnotherControlTakesIt() {
    clsLightingSet& Set = m_Window->Document();
    Box(0)->setFocus();
    Box(0)->selectAll();
    // 300 lies above the bound of 255, so as long as it stays 300 the value rules have not run.
    QTest::keyClicks(Box(0), "300");

    // A menu opening and closing is no LostFocus.
    auto* File = m_Window->findChild<QMenu*>("mnuFile");
    // The popup takes the keyboard without another control of the window gaining the focus, and
    // that must not count as leaving the box.
    File->popup(m_Window->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(File));
    File->close();
    QCOMPARE(Set.Slot(0), std::string("300"));

    // Another window taking the focus is no LostFocus either.
    QWidget Other;
    Other.show();
    Other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Other));
    QCOMPARE(Set.Slot(0), std::string("300"));
    Other.hide();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    // Qt gives the focus back to the box once its window is active again; the retry allows for the
    // delay.
    QTRY_VERIFY(Box(0)->hasFocus());
    QCOMPARE(Set.Slot(0), std::string("300"));

    // Tab moves it on: the value rules run.
    QTest::keyClick(Box(0), Qt::Key_Tab);
    QVERIFY(Box(14)->hasFocus());
    // The rules have now run, and 300 was brought down to the bound.
    QCOMPARE(Box(0)->text(), QString("255"));

    // A click elsewhere cleans the fraction box, padding it.
    Box(14)->selectAll();
    QTest::keyClicks(Box(14), "5");
    QTest::mouseClick(Box(1), Qt::LeftButton);
    // The fraction is padded on the right, not on the left: "5" stands for .5 and so becomes
    // "500000".
    QCOMPARE(Set.Slot(14), std::string("500000"));
}

void tst_frmMain::SaveCleansTheFocusedBox_data() {
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Cleaned");
    QTest::addColumn<QByteArray>("Line");
    // The file line joins slot 0 and slot 14 around the point: 999 is limited to 255 and the
    // untouched fraction gives 000000.
    QTest::newRow("integer beyond its bound") << 0 << "999"
                                              << "255" << QByteArray(" suncolor 255.000000 ");
    // The letter is dropped and the 7 padded to 700000, beside the untouched whole part 128.
    QTest::newRow("fraction with a letter") << 14 << "7x"
                                            << "700000" << QByteArray(" suncolor 128.700000 ");
}

void tst_frmMain::SaveCleansTheFocusedBox() {
    QFETCH(int, Index);
    QFETCH(QString, Typed);
    QFETCH(QString, Cleaned);
    QFETCH(QByteArray, Line);
    clsLightingSet& Set = m_Window->Document();
    const QString Path = TempPath("focus.lgt");
    // With a path set the command writes straight to it, and no Save dialog comes up.
    Set.sFilePath(Std(Path));
    Box(Index)->setFocus();
    Box(Index)->selectAll();
    QTest::keyClicks(Box(Index), Typed);
    // Chosen from the menu, which leaves the focus in the box.
    Trigger("mnuSave");
    // The file must hold the cleaned value, so the cleaning has to come before the write and not
    // after it.
    QVERIFY2(FileBytes(Path).contains(Line), FileBytes(Path).constData());
    QCOMPARE(Box(Index)->text(), Cleaned);
    QCOMPARE(Set.Slot(Index), Std(Cleaned));
    QVERIFY(!Set.bModified());
    // The box still has the focus, so it was the command that cleaned it and not a LostFocus.
    QVERIFY(Box(Index)->hasFocus());
}

void tst_frmMain::FocusOrderWraps() {
    // The order is not that of the slot numbers: the first integer box is followed by its
    // fraction, then come the four swatches, then the remaining integers and last the remaining
    // fractions.
    QStringList Expected{"txtSet",      "txtColor(0)", "txtColor(14)", "picColor(0)",
                         "picColor(1)", "picColor(2)", "picColor(3)"};
    for (int I = 1; I <= 13; ++I) {
        Expected << QString("txtColor(%1)").arg(I);
    }
    for (int I = 15; I <= 27; ++I) {
        Expected << QString("txtColor(%1)").arg(I);
    }
    // The start is listed again at the end, so the comparison also proves that the chain closes
    // after 33 steps.
    Expected << "txtSet";
    // The walk begins where the first show left the focus, on the set name.
    QStringList Seen{QApplication::focusWidget()->objectName()};
    for (int Step = 1; Step < Expected.size(); ++Step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(Seen, Expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Going back from the first control wraps to the last one.
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtColor(27)"));
}

void tst_frmMain::About() {
    Trigger("mnuAbout");
    const auto Calls = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Calls.size(), 1);
    QCOMPARE(Calls[0].Title, QString("About..."));
    QCOMPARE(Calls[0].ButtonSet, clsDialogs::Buttons::Ok);
    QCOMPARE(Calls[0].IconKind, clsDialogs::Icon::None);
    QCOMPARE(Calls[0].Owner, m_Window.get());
    // The text uses CR LF between its lines, so six parts mean five breaks; an empty part is a
    // blank line.
    const QStringList Lines = Calls[0].Text.split("\r\n");
    QCOMPARE(Lines.size(), 6);
    QCOMPARE(Lines[0], QString("Sunvane v1.0.7"));
    QVERIFY(Lines[2].contains("Splash picture"));
    QCOMPARE(Lines[3], QString());
    // Finds a line feed with no carriage return before it, which the split above would have left
    // inside a line.
    QVERIFY(!Calls[0].Text.contains(QRegularExpression("[^\r]\n")));
}

void tst_frmMain::NewOutcomes_data() {
    QTest::addColumn<bool>("Modified");
    QTest::addColumn<int>("Reply");      // -1: no question expected
    QTest::addColumn<QString>("SaveAs"); // what the Save dialog gives
    QTest::addColumn<bool>("Reset");
    QTest::addColumn<bool>("Written");
    // SaveAs counts only in rows that answer Yes; an empty one there stands for a cancelled Save
    // dialog.
    QTest::newRow("not modified") << false << -1 << "" << true << false;
    QTest::newRow("Cancel") << true << int(Answer::Cancel) << "" << false << false;
    QTest::newRow("No") << true << int(Answer::No) << "" << true << false;
    QTest::newRow("Yes, saved") << true << int(Answer::Yes) << "new.lgt" << true << true;
    // The user wanted the changes kept but chose no file, so New must stop, or the changes would
    // be lost.
    QTest::newRow("Yes, dialog cancelled") << true << int(Answer::Yes) << "" << false << false;
}

void tst_frmMain::NewOutcomes() {
    QFETCH(bool, Modified);
    QFETCH(int, Reply);
    QFETCH(QString, SaveAs);
    QFETCH(bool, Reset);
    QFETCH(bool, Written);
    clsLightingSet& Set = m_Window->Document();
    if (Modified) {
        MakeModified();
        // Set along with the value, so that the reset and the no-change outcome are checked on the
        // name too.
        Set.sSetName("Noon");
    }
    if (Reply >= 0) {
        m_Dialogs->QueueAnswer(Answer(Reply));
    }
    if (Reply == int(Answer::Yes)) {
        // Queued only for Yes: AllUsed() below then shows that the Save dialog did come up, and
        // Unexpected() that no other row raised it. A null name, and not a path built from an
        // empty one, is what means cancelled.
        m_Dialogs->QueueSaveFile(SaveAs.isEmpty() ? QString() : TempPath(SaveAs));
    }
    // Taken as the last step before the command, so that it holds the edits made above.
    const Snapshot Before = Snapshot::Of(*m_Window);
    Trigger("mnuNew");

    const auto Questions = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Questions.size(), Reply >= 0 ? 1 : 0);
    if (Reply >= 0) {
        QCOMPARE(Questions[0].Text, QString("Do you want to save changes?"));
        QCOMPARE(Questions[0].Title, QString("Confirmation"));
        QCOMPARE(Questions[0].ButtonSet, clsDialogs::Buttons::YesNoCancel);
        QCOMPARE(Questions[0].IconKind, clsDialogs::Icon::None);
    }
    QVERIFY(m_Dialogs->AllUsed());
    QCOMPARE(m_Dialogs->Unexpected(), 0);
    QCOMPARE(QFile::exists(TempPath("new.lgt")), Written);
    if (Written) {
        // Slots 3, 4 and 5 stand on this line. The text stops after "77." because this test is not
        // about the decimals.
        QVERIFY(FileBytes(TempPath("new.lgt")).contains(" sunspecular 128.000000 128.000000 77."));
    }
    if (Reset) {
        QCOMPARE(Set.Slot(5), std::string("128"));
        QCOMPARE(Box(5)->text(), QString("128"));
        QCOMPARE(Set.sSetName(), std::string());
        QCOMPARE(Set.sFilePath(), std::string());
        QVERIFY(!Set.bModified());
        QCOMPARE(m_Window->windowTitle(), QString("Sunvane : NEW"));
    } else {
        // Cancelled at either dialog: the value, name, path, flag and caption must all be as
        // before.
        QVERIFY(Snapshot::Of(*m_Window) == Before);
    }
}

void tst_frmMain::OpenAfterYesWithKnownPathThenCancel() {
    clsLightingSet& Set = m_Window->Document();
    const QString Path = TempPath("Known.lgt");
    Set.sFilePath(Std(Path));
    MakeModified();
    m_Dialogs->QueueAnswer(Answer::Yes);
    // The Open dialog is cancelled after the save has been done, so the save's effects have to
    // stay.
    m_Dialogs->QueueOpenFile(QString());
    Trigger("mnuOpen");
    // Written to the known path without a Save dialog; the Open dialog was cancelled.
    QVERIFY(m_Dialogs->CallsOf(Kind::SaveFile).isEmpty());
    QVERIFY(m_Dialogs->AllUsed());
    QVERIFY(FileBytes(Path).contains(" 77."));
    // The changes are on disk, so the set is no longer modified although nothing was opened.
    QVERIFY(!Set.bModified());
    QCOMPARE(Set.sFilePath(), Std(Path));
    QCOMPARE(Set.Slot(5), std::string("77"));
    // The caption shows the file name in lower case, while the path in the document keeps its
    // capitals.
    QCOMPARE(m_Window->windowTitle(), QString("Sunvane : known.lgt"));
}

void tst_frmMain::OpenReadsChosenFile() {
    const QString Path = TempPath("EVENING.LGT");
    // Each colour row gets a first value of its own, so that a row read into the wrong slots would
    // show.
    WriteFixture(Path, {{0, "10"}, {3, "20"}, {6, "30"}, {9, "40"}, {26, "5"}}, "Evening");
    m_Dialogs->QueueOpenFile(Path);
    Trigger("mnuOpen");
    const auto Opens = m_Dialogs->CallsOf(Kind::OpenFile);
    QCOMPARE(Opens.size(), 1);
    QCOMPARE(Opens[0].Title, QString("Open"));
    QCOMPARE(Opens[0].Filter, QString("*.lgt"));
    QCOMPARE(Opens[0].Owner, m_Window.get());
    // Nothing was modified, so Open must not ask about saving, and a successful read reports
    // nothing.
    QVERIFY(m_Dialogs->CallsOf(Kind::MessageBox).isEmpty());
    clsLightingSet& Set = m_Window->Document();
    QCOMPARE(Set.sFilePath(), Std(Path));
    QCOMPARE(Box(9)->text(), QString("40"));
    // The fixture's "5" comes back at full width, since a file holds six decimals.
    QCOMPARE(Box(26)->text(), QString("500000"));
    QCOMPARE(m_Window->txtSet()->text(), QString("Evening"));
    QVERIFY(!Set.bModified());
    QCOMPARE(m_Window->windowTitle(), QString("Sunvane : evening.lgt"));
    // Swatch 3 is painted from slots 9, 10 and 11: the 40 from the file and two defaults.
    QCOMPARE(QColor(m_Window->picColor(3)->Picture().pixel(5, 5)), QColor(40, 128, 128));
}

void tst_frmMain::SaveWithKnownPathReplaces() {
    const QString Path = TempPath("MY SET.LGT");
    QVERIFY(WriteBytes(Path, "old contents"));
    clsLightingSet& Set = m_Window->Document();
    Set.sFilePath(Std(Path));
    Trigger("mnuSave"); // also when nothing changed
    // An existing file is replaced without a question here, because it is the set's own file and
    // not one newly chosen.
    QVERIFY(m_Dialogs->Calls().isEmpty());
    // The heading at the very start shows that the old bytes were replaced and not written after.
    QVERIFY(FileBytes(Path).startsWith("\\\\lighting set file\r\n"));
    QCOMPARE(m_Window->windowTitle(), QString("Sunvane : my set.lgt"));
    QVERIFY(!Set.bModified());
}

void tst_frmMain::SaveWithNoPath() {
    clsLightingSet& Set = m_Window->Document();
    MakeModified();
    // A cancelled dialog must leave the path empty and the set modified, so that the same command
    // can be tried again below.
    m_Dialogs->QueueSaveFile(QString());
    Trigger("mnuSave");
    const auto Saves = m_Dialogs->CallsOf(Kind::SaveFile);
    QCOMPARE(Saves.size(), 1);
    QCOMPARE(Saves[0].Title, QString("Save light file"));
    QCOMPARE(Saves[0].Filter, QString("*.lgt"));
    QCOMPARE(Saves[0].DefExt, QString("lgt"));
    QCOMPARE(Set.sFilePath(), std::string());
    QVERIFY(Set.bModified());
    // No file at all was left behind, not even a partial one.
    QVERIFY(QDir(m_Dir->path()).isEmpty());

    const QString Path = TempPath("chosen.lgt");
    m_Dialogs->QueueSaveFile(Path);
    Trigger("mnuSave");
    // The chosen path becomes the set's own, so that a later save can go to it without a dialog.
    QCOMPARE(Set.sFilePath(), Std(Path));
    QVERIFY(QFile::exists(Path));
    QVERIFY(!Set.bModified());
    QCOMPARE(m_Window->windowTitle(), QString("Sunvane : chosen.lgt"));
}

void tst_frmMain::OpenFailureChangesNothing_data() {
    QTest::addColumn<QString>("Name");
    QTest::newRow("missing file") << "missing.lgt";
    // This one exists but cannot be read as a file, so the failure comes at another point than
    // with a missing name.
    QTest::newRow("a folder") << "folder.lgt";
}

void tst_frmMain::OpenFailureChangesNothing() {
    QFETCH(QString, Name);
    // Made in every row, though only the folder row opens it.
    QVERIFY(QDir(m_Dir->path()).mkdir("folder.lgt"));
    clsLightingSet& Set = m_Window->Document();
    const QString Known = TempPath("known.lgt");
    WriteFixture(Known, {{1, "11"}}, "Known");
    // Starts from an opened file, so that the failed Open has a path, a name and a caption that it
    // could wrongly change.
    m_Dialogs->QueueOpenFile(Known);
    Trigger("mnuOpen");
    Box(7)->setFocus();
    QTest::keyClicks(Box(7), "5"); // 1285, cut to 128... then an edit
    Box(7)->selectAll();
    QTest::keyClicks(Box(7), "42");
    QVERIFY(Set.bModified());
    const Snapshot Before = Snapshot::Of(*m_Window);

    // Message boxes share one queue, answered in order: No goes to the question about saving and
    // Ok to the warning that follows the failed read. The file name between them comes from a
    // queue of its own.
    m_Dialogs->QueueAnswer(Answer::No);
    m_Dialogs->QueueOpenFile(TempPath(Name));
    m_Dialogs->QueueAnswer(Answer::Ok);
    Trigger("mnuOpen");
    QVERIFY(m_Dialogs->AllUsed());
    const auto Boxes = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Boxes.size(), 2);
    QCOMPARE(Boxes[1].IconKind, clsDialogs::Icon::Warning);
    QCOMPARE(Boxes[1].ButtonSet, clsDialogs::Buttons::Ok);
    // The warning has to name the file that failed, not the one still open.
    QVERIFY2(Boxes[1].Text.contains(TempPath(Name)), qPrintable(Boxes[1].Text));
    QVERIFY(Snapshot::Of(*m_Window) == Before);
}

void tst_frmMain::SaveFailureKeepsEverything_data() {
    QTest::addColumn<bool>("Known"); // the path was known, or chosen in the dialog
    QTest::addColumn<QString>("Target");
    QTest::addColumn<QString>("SetName");
    QTest::addColumn<QString>("Why"); // a part of the message
    // The path is sound in form but its folder is missing, so the system's own message is
    // expected.
    QTest::newRow("chosen, no such folder") << false << "nowhere/x.lgt"
                                            << ""
                                            << "No such file or directory";
    QTest::newRow("known, a folder") << true << "folder.lgt"
                                     << ""
                                     << "folder";
    // A .lgt file has one byte per character, in a code page without this character, so the
    // message has to show which character is at fault.
    QTest::newRow("known, a name a .lgt file cannot hold") << true << "old.lgt"
                                                           << "日没"
                                                           << "日";
    // With no set name typed the file name is written as the name, so here it is the chosen file
    // that brings in the characters, and the message tells the user the way out.
    QTest::newRow("chosen, no set name and a file name a .lgt file cannot hold")
        << false << "ночь.lgt"
        << ""
        << "the file name is written as its set name; type a set name";
}

void tst_frmMain::SaveFailureKeepsEverything() {
    QFETCH(bool, Known);
    QFETCH(QString, Target);
    QFETCH(QString, SetName);
    QFETCH(QString, Why);
    // Both targets exist in every row, so the checks at the end can look for damage whichever row
    // runs.
    QVERIFY(QDir(m_Dir->path()).mkdir("folder.lgt"));
    QVERIFY(WriteBytes(TempPath("old.lgt"), "old contents"));
    clsLightingSet& Set = m_Window->Document();
    if (Known) {
        // A known path makes the save write at once; otherwise the same target comes in through
        // the Save dialog.
        Set.sFilePath(Std(TempPath(Target)));
    } else {
        m_Dialogs->QueueSaveFile(TempPath(Target));
    }
    Set.sSetName(Std(SetName));
    MakeModified();
    const Snapshot Before = Snapshot::Of(*m_Window);

    m_Dialogs->QueueAnswer(Answer::Ok);
    if (Known) {
        // Only a failure on the set's own file leads to a second choice. After a failure on a file
        // just chosen the command ends with the warning.
        m_Dialogs->QueueSaveFile(QString()); // offered another place: cancelled
    }
    // The return value is true when the set was not written, the reverse of what a caller may
    // expect.
    QVERIFY(m_Window->SaveLightFile()); // reports "not written"
    QVERIFY(m_Dialogs->AllUsed());
    QCOMPARE(m_Dialogs->Unexpected(), 0);
    const auto Boxes = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Boxes.size(), 1);
    QCOMPARE(Boxes[0].IconKind, clsDialogs::Icon::Warning);
    QVERIFY2(Boxes[0].Text.contains(TempPath(Target)) && Boxes[0].Text.contains(Why),
             qPrintable(Boxes[0].Text));
    // One in either case: the dialog that gave the target, or the one offered after the warning.
    QCOMPARE(m_Dialogs->CallsOf(Kind::SaveFile).size(), 1);
    if (Known) { // the warning first, then the dialog
        QCOMPARE(m_Dialogs->Calls()[0].What, Kind::MessageBox);
    }
    QVERIFY(Snapshot::Of(*m_Window) == Before);
    // In the row that saves over old.lgt this shows that a save that cannot be completed does not
    // empty or shorten the old file.
    QCOMPARE(FileBytes(TempPath("old.lgt")), QByteArray("old contents"));
    QVERIFY(QFileInfo(TempPath("folder.lgt")).isDir());
}

bool tst_frmMain::DeniedFile(const char* Function, QIODevice::OpenMode Mode, QString& Path) {
    // Read-only checks want a file that cannot be read; write checks one
    // that can be read but not written.
    // As root the file is root's own, which the other user may not write; a
    // file of one's own can only be made read-only for everyone.
    const QFileDevice::Permissions Allowed =
        Mode == QIODevice::ReadOnly ? QFileDevice::WriteOwner
                                    : QFileDevice::ReadOwner | QFileDevice::ReadOther |
                                          (modUnprivileged::IsRoot() ? QFileDevice::WriteOwner
                                                                     : QFileDevice::Permissions());
    // Empty in a normal run. In the child process it names the file that the parent set up.
    Path = qEnvironmentVariable(modUnprivileged::DeniedPathVariable);
    if (modUnprivileged::IsRoot()) {
        // A path together with root rights means that the change of user did not happen. Failing
        // here also keeps the child from starting a child of its own.
        if (!Path.isEmpty()) {
            QTest::qFail("the child still runs as root", __FILE__, __LINE__);
            return false;
        }
        // A file of root's in a folder where the other user cannot create
        // files either.
        const QString Folder = modUnprivileged::MakeWorldReadableFolder();
        const QString Denied = Folder + "/Denied.lgt";
        WriteFixture(Denied, {{0, "99"}}, "Denied");
        QString Output;
        // The permissions are set after the fixture has been written. If that fails the child is
        // not started and Output stays empty.
        const bool Passed = QFile::setPermissions(Denied, Allowed) &&
                            modUnprivileged::RunFunctionAsNobody(Function, Denied, Output);
        // Removed before the result is looked at, so that the folder goes in both cases.
        QDir(Folder).removeRecursively();
        if (!Passed) {
            QTest::qFail(qPrintable("the check as user 65534 failed:\n" + Output), __FILE__,
                         __LINE__);
        }
        // Also false when the child passed: the check has been made there, and the caller must not
        // repeat it as root, for whom the file would open.
        return false;
    }
    // An ordinary user's run, which makes the file itself. The child skips this and uses the path
    // it was given.
    if (Path.isEmpty()) {
        Path = TempPath("Denied.lgt");
        WriteFixture(Path, {{0, "99"}}, "Denied");
        QFile::setPermissions(Path, Allowed);
    }
    // The check proves nothing unless the fault is in place.
    QFile Probe(Path);
    // Tried in the same mode that the test is about, since a write check uses a file that may well
    // be readable.
    if (Probe.open(Mode)) {
        QTest::qFail(qPrintable(Path + " can be opened: the fault is not in place"), __FILE__,
                     __LINE__);
        return false;
    }
    return true;
}

void tst_frmMain::OpenWithoutPermission() {
    QString Path;
    // The name must be that of this very slot, because the child process is told to run the
    // function so named.
    if (!DeniedFile("OpenWithoutPermission", QIODevice::ReadOnly, Path)) {
        return;
    }
    MakeModified();
    const Snapshot Before = Snapshot::Of(*m_Window);
    m_Dialogs->QueueAnswer(Answer::No);
    m_Dialogs->QueueOpenFile(Path);
    // For the warning after the failed read; the No queued first goes to the question about the
    // changes.
    m_Dialogs->QueueAnswer(Answer::Ok);
    Trigger("mnuOpen");
    QVERIFY(m_Dialogs->AllUsed());
    const auto Boxes = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Boxes.size(), 2);
    QVERIFY2(Boxes[1].Text.contains(Path) && Boxes[1].Text.contains("Permission denied"),
             qPrintable(Boxes[1].Text));
    QVERIFY(Snapshot::Of(*m_Window) == Before);
}

void tst_frmMain::SaveWithoutPermission() {
    QString Path;
    // Here the file can be read and not written, which lets its contents be compared before and
    // after.
    if (!DeniedFile("SaveWithoutPermission", QIODevice::WriteOnly, Path)) {
        return;
    }
    const QByteArray OnDisk = FileBytes(Path);
    m_Window->Document().sFilePath(Std(Path));
    MakeModified();
    const Snapshot Before = Snapshot::Of(*m_Window);
    m_Dialogs->QueueAnswer(Answer::Ok);
    // The failed save on the set's own path offers the Save dialog, which is cancelled here.
    m_Dialogs->QueueSaveFile(QString());
    Trigger("mnuSave");
    QVERIFY(m_Dialogs->AllUsed());
    const auto Boxes = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Boxes.size(), 1);
    // The reason depends on who owns the file: a user's own file is refused for being read-only,
    // while in the child process the file belongs to root and the system denies the access.
    const QString Reason =
        QFileInfo(Path).ownerId() == geteuid() ? "read-only file" : "Permission denied";
    QVERIFY2(Boxes[0].Text.contains(Path) && Boxes[0].Text.contains(Reason),
             qPrintable(Boxes[0].Text));
    QVERIFY(Snapshot::Of(*m_Window) == Before);
    // The refused save must leave the contents untouched too, not just the window.
    QCOMPARE(FileBytes(Path), OnDisk);
}

void tst_frmMain::FailedSaveOnItsOwnFileOffersTheSaveDialog_data() {
    QTest::addColumn<QString>("SaveAs"); // what the Save dialog gives
    QTest::newRow("saved elsewhere") << "Elsewhere.lgt";
    QTest::newRow("cancelled") << "";
}

void tst_frmMain::FailedSaveOnItsOwnFileOffersTheSaveDialog() {
    QFETCH(QString, SaveAs);
    // A file without write permission is refused also for root.
    const QString Own = TempPath("own.lgt");
    WriteFixture(Own, {}, "Own");
    // No write permission for anyone, the owner included. The program refuses such a file by
    // itself, so the test needs no second process.
    QVERIFY(QFile::setPermissions(Own, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    const QByteArray OnDisk = FileBytes(Own);
    m_Dialogs->QueueOpenFile(Own);
    Trigger("mnuOpen");
    MakeModified();
    // Taken after the edit, so that a cancelled second choice has to leave the set modified and on
    // its old path.
    const Snapshot Before = Snapshot::Of(*m_Window);

    m_Dialogs->QueueAnswer(Answer::Ok);
    m_Dialogs->QueueSaveFile(SaveAs.isEmpty() ? QString() : TempPath(SaveAs));
    Trigger("mnuSave");
    QVERIFY(m_Dialogs->AllUsed());
    const auto& Calls = m_Dialogs->Calls();
    QCOMPARE(Calls.size(), 3); // Open, the warning, then the Save dialog
    // The warning names the file that failed, before the dialog asks for another.
    QVERIFY2(Calls[1].Text.contains(Own), qPrintable(Calls[1].Text));
    QCOMPARE(Calls[2].What, Kind::SaveFile);
    QCOMPARE(Calls[2].Title, QString("Save light file"));
    QCOMPARE(FileBytes(Own), OnDisk);
    clsLightingSet& Set = m_Window->Document();
    if (SaveAs.isEmpty()) {
        QVERIFY(Snapshot::Of(*m_Window) == Before);
        // Nothing besides the original is left in the folder, so the failed save has cleaned up
        // any file of its own.
        QCOMPARE(QDir(m_Dir->path()).entryList(QDir::Files), QStringList{"own.lgt"});
    } else {
        QVERIFY(FileBytes(TempPath(SaveAs)).contains(" sunspecular 128.000000 128.000000 77."));
        // The set moves to the new file; later saves go there and not to the read-only one.
        QCOMPARE(Set.sFilePath(), Std(TempPath(SaveAs)));
        QVERIFY(!Set.bModified());
        QCOMPARE(m_Window->windowHandle()->title(), QString("Sunvane : elsewhere.lgt"));
    }
}

void tst_frmMain::FailedSaveAfterYesStopsNewAndOpen() {
    clsLightingSet& Set = m_Window->Document();
    // The folder is missing, so each save to the set's own path fails.
    Set.sFilePath(Std(TempPath("nowhere/x.lgt")));
    MakeModified();
    const Snapshot Before = Snapshot::Of(*m_Window);
    for (const char* Command : {"mnuNew", "mnuOpen"}) {
        // Drops the calls recorded so far, so that the count below is for this command alone.
        m_Dialogs->Clear();
        m_Dialogs->QueueAnswer(Answer::Yes);
        m_Dialogs->QueueAnswer(Answer::Ok); // the warning
        m_Dialogs->QueueSaveFile(QString());
        Trigger(Command);
        QVERIFY2(m_Dialogs->AllUsed(), Command);
        // The question, the warning and the offered Save dialog. An Open dialog would be a fourth
        // call.
        QCOMPARE(m_Dialogs->Calls().size(), 3); // no Open dialog
        // One snapshot serves both commands, as the first must not have changed anything.
        QVERIFY2(Snapshot::Of(*m_Window) == Before, Command);
    }
    // Saved in the other place: New goes on.
    m_Dialogs->Clear();
    m_Dialogs->QueueAnswer(Answer::Yes);
    m_Dialogs->QueueAnswer(Answer::Ok);
    m_Dialogs->QueueSaveFile(TempPath("other.lgt"));
    Trigger("mnuNew");
    QVERIFY(m_Dialogs->AllUsed());
    QVERIFY(FileBytes(TempPath("other.lgt")).contains(" 77."));
    // The reset that New makes comes after the save, so the path chosen a moment ago is cleared
    // again.
    QCOMPARE(Set.sFilePath(), std::string());
    QCOMPARE(Set.Slot(5), std::string("128"));
}

void tst_frmMain::QuitAndClose_data() {
    QTest::addColumn<bool>("Quit");          // File > Quit, or the close box
    QTest::addColumn<QString>("Change");     // "", "value" or "name"
    QTest::addColumn<QString>("Path");       // the set's path before
    QTest::addColumn<int>("Reply");          // -1: no question expected
    // An empty entry is a cancelled dialog, and a name under "gone/" is a file in a folder that
    // does not exist, so its save fails.
    QTest::addColumn<QStringList>("SaveAs"); // what each Save dialog gives
    QTest::addColumn<bool>("Ends");
    QTest::addColumn<QString>("Written"); // the file that holds the change
    const QStringList None;
    const int Yes = int(Answer::Yes);
    // Both ways out of the program get the same rows and must behave alike.
    for (const bool Quit : {true, false}) {
        const auto Row = [Quit](const char* Name) {
            // A pointer, because a lambda with a deduced return type would try to copy the row and
            // not return the reference. The Quit column is filled already, so each row goes on
            // with Change.
            return &(QTest::addRow("%s, %s", Quit ? "Quit" : "close box", Name) << Quit);
        };
        *Row("nothing changed") << ""
                                << "kept.lgt" << -1 << None << true << "";
        *Row("Cancel") << "value"
                       << "kept.lgt" << int(Answer::Cancel) << None << false << "";
        *Row("No") << "value"
                   << "kept.lgt" << int(Answer::No) << None << true << "";
        *Row("Yes, saved to its file") << "value"
                                       << "kept.lgt" << Yes << None << true << "kept.lgt";
        *Row("renamed, Yes, saved") << "name"
                                    << "kept.lgt" << Yes << None << true << "kept.lgt";
        *Row("Yes, saved to a file chosen")
            << "value"
            << "" << Yes << QStringList{"new.lgt"} << true << "new.lgt";
        *Row("Yes, the dialog cancelled") << "value"
                                          << "" << Yes << QStringList{""} << false << "";
        *Row("Yes, the file chosen fails")
            << "value"
            << "" << Yes << QStringList{"gone/new.lgt"} << false << "";
        *Row("Yes, its file fails, saved elsewhere")
            << "value"
            << "gone/x.lgt" << Yes << QStringList{"new.lgt"} << true << "new.lgt";
        *Row("Yes, its file fails, the dialog cancelled")
            << "value"
            << "gone/x.lgt" << Yes << QStringList{""} << false << "";
    }
}

void tst_frmMain::QuitAndClose() {
    QFETCH(bool, Quit);
    QFETCH(QString, Change);
    QFETCH(QString, Path);
    QFETCH(int, Reply);
    QFETCH(QStringList, SaveAs);
    QFETCH(bool, Ends);
    QFETCH(QString, Written);
    const QString Kept = TempPath("kept.lgt");
    WriteFixture(Kept, {}, "Kept");
    const QByteArray OnDisk = FileBytes(Kept);
    clsLightingSet& Set = m_Window->Document();
    if (Path == "kept.lgt") {
        // Opened through the menu, so that the window is in the state a user would have, with the
        // set unmodified.
        m_Dialogs->QueueOpenFile(Kept);
        Trigger("mnuOpen");
        // The dialog used for the setup must not count in the checks below.
        m_Dialogs->Clear();
    } else if (!Path.isEmpty()) {
        Set.sFilePath(Std(TempPath(Path)));
    }
    // A value typed and still in its box, to be cleaned before a save; or
    // the set name alone.
    if (Change == "value") {
        Box(19)->setFocus();
        Box(19)->selectAll();
        QTest::keyClicks(Box(19), "5");
    } else if (Change == "name") {
        m_Window->txtSet()->setFocus();
        m_Window->txtSet()->selectAll();
        QTest::keyClicks(m_Window->txtSet(), "Dusk");
    }
    // Checks the setup: a typed value and a typed name both mark the set as modified, and opening
    // a file alone does not.
    QCOMPARE(Set.bModified(), !Change.isEmpty());
    if (Reply >= 0) {
        // Queued ahead of the warnings' answers, because the question about saving comes up first
        // and the boxes share one queue.
        m_Dialogs->QueueAnswer(Answer(Reply));
    }
    for (const QString& Each : SaveAs) {
        m_Dialogs->QueueSaveFile(Each.isEmpty() ? QString() : TempPath(Each));
    }
    // One warning for a known path under "gone/" and one for each chosen file there. The row whose
    // own file fails and is saved elsewhere gives 1 + 0, the row whose chosen file fails 0 + 1.
    const int Warnings = Path.startsWith("gone/") + SaveAs.filter("gone/").size();
    for (int I = 0; I < Warnings; ++I) {
        m_Dialogs->QueueAnswer(Answer::Ok);
    }
    const Snapshot Before = Snapshot::Of(*m_Window);

    // Run inside a real event loop, since the end of that loop is what shows that the program has
    // quit.
    const int Code = RunInEventLoop([this, Quit] {
        if (Quit) {
            Trigger("mnuQuit");
        } else {
            m_Window->windowHandle()->close(); // as the close box does
        }
    });
    QCOMPARE(Code, Ends ? 0 : 1);
    QVERIFY(m_Dialogs->AllUsed());
    QCOMPARE(m_Dialogs->Unexpected(), 0);
    const auto Boxes = m_Dialogs->CallsOf(Kind::MessageBox);
    QCOMPARE(Boxes.size(), (Reply >= 0 ? 1 : 0) + Warnings);
    if (Reply >= 0) {
        QCOMPARE(Boxes[0].Text, QString("Do you want to save changes?"));
        QCOMPARE(Boxes[0].Title, QString("Confirmation"));
        QCOMPARE(Boxes[0].ButtonSet, clsDialogs::Buttons::YesNoCancel);
    }
    // The window stays exactly when the program goes on; a closed window with a running program
    // would be as wrong as the reverse.
    QCOMPARE(m_Window->isVisible(), !Ends);

    // On disk: the change where it was saved, nothing anywhere else.
    QStringList Files = QDir(m_Dir->path()).entryList(QDir::Files);
    QStringList Expected{"kept.lgt"};
    if (!Written.isEmpty() && Written != "kept.lgt") {
        Expected << Written;
    }
    // Sorted on both sides, since the expected list is put together in the order of the rows and
    // not by name.
    Files.sort();
    Expected.sort();
    QCOMPARE(Files, Expected);
    // A save into a missing folder must fail and not create the folder.
    QVERIFY(!QDir(TempPath("gone")).exists());
    if (Written.isEmpty()) {
        QCOMPARE(FileBytes(Kept), OnDisk);
    } else {
        const QByteArray Saved = FileBytes(TempPath(Written));
        // Slot 19 is the fraction of slot 5, because 5 + 14 = 19. The typed 5 therefore ends a
        // line as 128.500000, with the CR of the line end right after it.
        QVERIFY(Saved.contains(Change == "name" ? "\"Dusk\"" : " 128.500000\r"));
        // The window shows what was saved.
        QVERIFY(!Set.bModified());
        QCOMPARE(Set.sFilePath(), Std(TempPath(Written)));
    }
    if (!Ends) {
        // A save was tried: the box was cleaned first, whatever came of it.
        Snapshot Cleaned = Before;
        // The value in the box is cleaned only once there is a file to write to: a known path, or
        // a name from the Save dialog. With no path and a cancelled dialog the 5 stays as it was
        // typed.
        if (Change == "value" && Reply == int(Answer::Yes) &&
            (!Path.isEmpty() || !SaveAs.join("").isEmpty())) {
            Cleaned.Slots[19] = "500000";
        }
        QVERIFY(Snapshot::Of(*m_Window) == Cleaned);
    }
    if (Change == "value" && !Written.isEmpty()) {
        // After a save the box shows the padded text that went into the file.
        QCOMPARE(Box(19)->text(), QString("500000"));
    }
}

void tst_frmMain::SaveDialogAsksBeforeReplacing() {
    // Qt's own dialogs, answered as a person would.
    m_Dialogs.reset();
    const QString Existing = TempPath("existing.lgt");
    QVERIFY(WriteBytes(Existing, "old contents"));
    // Typed before the dialogs come up, so the 77 can tell the new contents from the old.
    MakeModified();
    QString Question;
    bool BackInTheDialog = false;
    const auto Confirm = [](QFileDialog* Dialog, const QString& Name) {
        // The full path is typed, so the folder that the dialog starts in does not matter.
        Dialog->findChild<QLineEdit*>("fileNameEdit")->setText(Name);
        QMetaObject::invokeMethod(Dialog, "accept");
    };
    // Arms the answer to the question about replacing a file. It must be called before the name is
    // confirmed, since confirming does not return until the question has been answered.
    const auto AnswerQuestion = [&Question](QMessageBox::StandardButton Button) {
        modModal::WhenShown([&Question, Button](QWidget* Modal) {
            auto* Box = qobject_cast<QMessageBox*>(Modal);
            if (Box == nullptr) {
                Modal->close();
                return;
            }
            // Kept for the check after the command; the second question overwrites the text of the
            // first.
            Question = Box->text();
            Box->button(Button)->click();
        });
    };
    modModal::WhenShown([&](QWidget* Modal) {
        auto* Dialog = qobject_cast<QFileDialog*>(Modal);
        if (Dialog == nullptr) {
            Modal->close();
            return;
        }
        // Answered No first: the question closes and the file dialog must stay open.
        AnswerQuestion(QMessageBox::No);
        Confirm(Dialog, Existing);
        // Read between the two attempts, the one moment at which both the open dialog and the
        // untouched file can be seen.
        BackInTheDialog = Dialog->isVisible() && FileBytes(Existing) == "old contents";
        // The first answer has been used up, so the second attempt needs one of its own.
        AnswerQuestion(QMessageBox::Yes);
        Confirm(Dialog, Existing);
    });
    Trigger("mnuSave");
    QVERIFY2(Question.contains("existing.lgt already exists"), qPrintable(Question));
    QVERIFY(BackInTheDialog);
    QVERIFY(FileBytes(Existing).contains(" 77."));
    QCOMPARE(m_Window->Document().sFilePath(), Std(Existing));
    QVERIFY(!m_Window->Document().bModified());
}

void tst_frmMain::CaptionShowsTheNameAsItIs() {
    // Qt would read each "[*]" as the place of its modified mark.
    const QString Path = TempPath("Dusk[*]x [*][*].lgt");
    WriteFixture(Path, {}, "Dusk");
    m_Dialogs->QueueOpenFile(Path);
    Trigger("mnuOpen");
    // Read from the native window, because windowTitle() returns the text as it was set, before Qt
    // deals with the marks. That would hide the difference this test is after.
    QCOMPARE(m_Window->windowHandle()->title(), QString("Sunvane : dusk[*]x [*][*].lgt"));
}

void tst_frmMain::SwatchPickCleansTheEditedBoxFirst() {
    clsLightingSet& Set = m_Window->Document();
    // Slots 3, 4 and 5 make up swatch 1. Box 3 is left focused with a value out of range, while
    // slot 4 gets one with leading zeros.
    Box(3)->setFocus();
    Box(3)->selectAll();
    QTest::keyClicks(Box(3), "300");
    Set.Slot(4, "007");
    m_Dialogs->QueueColor(255 + 256 * 128 + 65536 * 64);
    // The swatch takes the focus with the click, so box 3 has to be cleaned before the dialog gets
    // its starting colour.
    QTest::mouseClick(m_Window->picColor(1), Qt::LeftButton, {}, QPoint(10, 10));
    const auto Picks = m_Dialogs->CallsOf(Kind::ChooseColor);
    QCOMPARE(Picks.size(), 1);
    // The cleaned 255, the 007 read as 7, and the default 128, packed as red, green and blue: 255
    // + 1792 + 8388608 = 8390655.
    QCOMPARE(Picks[0].Initial, 255 + 256 * 7 + 65536 * 128);
    QCOMPARE(Picks[0].Owner, m_Window.get());
    QCOMPARE(Box(3)->text(), QString("255"));
    QCOMPARE(Box(4)->text(), QString("128"));
    QCOMPARE(Box(5)->text(), QString("64"));
    // Slot 17 is the fraction beside slot 3. A picked colour has whole parts only, so it reads
    // 000000.
    QCOMPARE(Set.Slot(17), std::string("000000"));
    QCOMPARE(QColor(m_Window->picColor(1)->Picture().pixel(20, 20)), QColor(255, 128, 64));

    // Cancel changes nothing.
    Set.Slot(6, "007");
    const Snapshot Before = Snapshot::Of(*m_Window);
    QTest::mouseClick(m_Window->picColor(2), Qt::LeftButton, {}, QPoint(10, 10));
    // The dialog was shown the second time too. With no colour queued the fake cancels it.
    QCOMPARE(m_Dialogs->CallsOf(Kind::ChooseColor).size(), 2);
    QVERIFY(Snapshot::Of(*m_Window) == Before);
}

void tst_frmMain::PendingEventsHookRunsQueuedWork() {
    modPendingEventsHook::Install();
    bool Ran = false;
    // Posted and not called: it can run only when something lets the event loop work, and in this
    // test that is the hook.
    QMetaObject::invokeMethod(
        m_Window.get(), [&Ran] { Ran = true; }, Qt::QueuedConnection);
    QThread::msleep(25); // past the hook's quiet interval
    // As the splitter calls it: once per character of a line.
    for (int Character = 0; Character < 1000 && !Ran; ++Character) {
        modPendingEvents::ProcessPendingEvents();
    }
    QVERIFY(Ran);
    // And as it hands over a long run of word characters: in one call.
    Ran = false;
    QMetaObject::invokeMethod(
        m_Window.get(), [&Ran] { Ran = true; }, Qt::QueuedConnection);
    QThread::msleep(25);
    // The count stands for 1000 characters at once, so a hook that took it for a single turn could
    // let too little work through.
    modPendingEvents::ProcessPendingEvents(1000);
    // Taken out before the check, since a failing QVERIFY leaves the function at once and would
    // leave the hook in place for the next test.
    modPendingEvents::SetPendingEventsHook(nullptr);
    QVERIFY(Ran);
}

// A long read puts a text hundreds of thousands of times; the boxes need not
// follow every put, but whenever the window paints or anything else runs,
// and once the read has ended, each shows the document's text, and none puts
// an old text back into the document.
void tst_frmMain::ReadKeepsEveryBoxInStep() {
    QByteArray Text = "\\\\lighting set file\r\n\r\nLightingSet \"First name\"\r\n\r\n";
    for (int n = 0; n < 4000; ++n) {
        // Each round changes the texts, so a box that lags behind shows a wrong one. Round 1 gives
        // " suncolor 1.7919 2.1 1.25" and " suninclination 1".
        Text += QString(" suncolor %1.%2 %3.%4 %5.25\r\n suninclination %6\r\n")
                    .arg(n % 256)
                    .arg(n * 7919 % 1000000)
                    .arg((n + 1) % 256)
                    .arg(n % 1000)
                    .arg(n % 7)
                    .arg(n % 90)
                    .toLatin1();
        // A second name halfway, so that the set name's box has to change during the read as well.
        if (n == 2000) {
            Text += "LightingSet \"Second name\"\r\n";
        }
    }
    Text += " sunspecular 300.1 abc 7x\r\n"; // for the value rules at the end
    const QString Path = TempPath("many.lgt");
    QVERIFY(WriteBytes(Path, Text));
    // The same file read by a document with no window. Its slots are the expected result, free
    // from any influence of boxes, passes or typing.
    clsLightingSet Plain;
    Plain.sFilePath(Std(Path));
    QVERIFY(Plain.ReadLightFile().Ok());

    frmMain& Window = *m_Window;
    clsLightingSet& Set = Window.Document();
    // Limits the watch to paints that happen inside the Open command.
    bool Reading = false;
    int PaintsWhileReading = 0;
    QStringList Faults;
    clsPaintWatch Watch([&](QWidget* Box) {
        if (!Reading) {
            return;
        }
        ++PaintsWhileReading;
        const QString Shown = static_cast<QLineEdit*>(Box)->text();
        int Index = 0;
        // Finds the slot of the painted box. For the set name's box the loop runs to SlotCount,
        // and the line below then asks for the name and does not use the index.
        while (Index < clsLightingSet::SlotCount && Window.txtColor(Index) != Box) {
            ++Index;
        }
        const std::string Held = Box == Window.txtSet() ? Set.sSetName() : Set.Slot(Index);
        if (Std(Shown) != Held) {
            Faults << QString("%1 painted %2").arg(Box->objectName(), Shown);
        }
    });
    // The watch is declared in this function and outlives the command; Qt drops a filter by itself
    // when the filter object is destroyed.
    Window.txtSet()->installEventFilter(&Watch);
    for (int I = 0; I < clsLightingSet::SlotCount; ++I) {
        Box(I)->installEventFilter(&Watch);
    }

    // Each pass: the boxes in step, and a put shows at once; in the first pass
    // after slot 12 has changed, a key typed at the end of its box adds to the
    // current text.
    std::string Seen12 = Set.Slot(12);
    bool Typed = false;
    // The counters are global and may hold values from an earlier use.
    PassDriver::Calls = 0;
    PassDriver::Passes = 0;
    PassDriver::Queued = [&] {
        // Checked before this pass changes anything itself, so that a fault found here comes from
        // the read.
        if (const QString Fault = OutOfStep(Window); !Fault.isEmpty()) {
            Faults << "in a pass, " + Fault;
        }
        // A put made here shows at once.
        Set.Slot(27, "123456");
        if (Box(27)->text() != "123456") {
            Faults << "in a pass, a put not shown: " + Box(27)->text();
        }
        // Puts the expected final text back, so that the probe leaves no trace when the file does
        // not set this slot again.
        Set.Slot(27, Plain.Slot(27));
        const std::string Now = Set.Slot(12);
        // Waits for a changed text that still leaves room in the three-character box, or the key
        // would be refused.
        if (!Typed && Now != Seen12 && Now.size() < 3) {
            Typed = true;
            // Moves the cursor to the end without selecting, so that the key adds to the text and
            // does not replace it.
            Box(12)->end(false);
            QTest::keyClick(Box(12), Qt::Key_9);
            // Had the box still held an older text, the 9 would have been added to that one and
            // written into the document: with "45" held, the result must be "459".
            if (Set.Slot(12) != Now + "9") {
                Faults << "typed into " + QString::fromStdString(Now) + ", got " +
                              QString::fromStdString(Set.Slot(12));
            }
        }
        Seen12 = Now;
    };
    // Replaces whatever hook was set, so that the passes come at fixed calls and not after
    // intervals of time.
    modPendingEvents::SetPendingEventsHook(&PassDriver::Hook);
    m_Dialogs->QueueOpenFile(Path);
    Reading = true;
    // Does not return before the file has been read, so the flag around it covers the whole read.
    Trigger("mnuOpen");
    Reading = false;
    modPendingEvents::SetPendingEventsHook(nullptr);
    // Lets go of the lambda, which refers to local variables of this function.
    PassDriver::Queued = {};

    QVERIFY2(Faults.isEmpty(), qPrintable(Faults.join("\n")));
    // Three passes mean that the splitter called at least four times, so the checks inside the
    // passes did run.
    QVERIFY(PassDriver::Passes >= 3);
    // Without a single paint during the read the paint check would have passed with nothing looked
    // at.
    QVERIFY(PaintsWhileReading > 0);
    QVERIFY(Typed);
    // The read's outcome is the plain read's: no box gave an old text back.
    QVERIFY2(OutOfStep(Window).isEmpty(), qPrintable(OutOfStep(Window)));
    for (int I = 0; I < clsLightingSet::SlotCount; ++I) {
        // The typed 9 and the probe in slot 27 must both have been overtaken by what the file says
        // last.
        QCOMPARE(Set.Slot(I), Plain.Slot(I));
    }
    QCOMPARE(Set.sSetName(), std::string("Second name"));
    // The key typed during the read must not leave the set marked as changed either.
    QVERIFY(!Set.bModified());

    // After the read a change shows at once again.
    Set.Slot(3, "42");
    // If the boxes were held back for the read, that has to have ended with it, with no event loop
    // run in between.
    QCOMPARE(Box(3)->text(), QString("42"));
    Set.sSetName("Third");
    QCOMPARE(Window.txtSet()->text(), QString("Third"));
}

// Creates the QApplication and reads the command line. A function named there runs alone, which is
// what lets a test be started again in a process of its own.
QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
