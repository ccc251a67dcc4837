// The real dialogs behind clsDialogs, driven as a person would answer them,
// and the file-dialog module on top of them.
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/inotify.h>
#include <unistd.h>

#include "clsFakeDialogs.h"
#include "clsQtDialogs.h"
#include "modApp.h"
#include "modBrowseDir.h"
#include "modModal.h"
#include "modSettings.h"

namespace {

// What the timer callback copies out of the file dialog while that dialog is open. The test
// compares these values after the blocking call has returned, so it needs no pointer to the
// dialog.
struct FileDialogSeen {
    QString Title;
    QStringList Filters;
    QString Directory;
    bool Modal = false;
    // Compared by address with the test's owner widget; not owned here.
    QWidget* Parent = nullptr;
};

// Answers the next file dialog: either types Name and confirms, or cancels.
void AnswerFileDialog(FileDialogSeen& Seen, const QString& Name, bool Confirm) {
    // Returns at once, so it must be called before the call that opens the dialog. Name and
    // Confirm are captured by value because they are gone when the timer fires; Seen is captured
    // by reference and has to outlive the dialog.
    modModal::WhenShown([&Seen, Name, Confirm](QWidget* Modal) {
        auto* Dialog = qobject_cast<QFileDialog*>(Modal);
        // Some other modal widget came up. Closing it lets the blocked call return, so the test
        // fails on its comparisons instead of hanging.
        if (Dialog == nullptr) {
            Modal->close();
            return;
        }
        Seen.Title = Dialog->windowTitle();
        Seen.Filters = Dialog->nameFilters();
        Seen.Directory = Dialog->directory().absolutePath();
        Seen.Modal = Dialog->isModal();
        Seen.Parent = Dialog->parentWidget();
        if (Confirm) {
            // Typed into the name field; selectFile() leaves a focused field alone.
            auto* NameField = Dialog->findChild<QLineEdit*>("fileNameEdit");
            // Without the name field nothing can be typed; cancelling makes the caller return an
            // empty name, which the test then reports.
            if (NameField == nullptr) {
                Dialog->reject();
                return;
            }
            NameField->setText(Name);
            // QFileDialog declares accept() protected, so it is reached as a slot by its name.
            QMetaObject::invokeMethod(Dialog, "accept");
        } else {
            Dialog->reject();
        }
    });
}

} // namespace

// Each dialog test first arms an answer through modModal::WhenShown and then makes the blocking
// call; the callback runs inside that call, and the checks follow it. The owner window and the
// folder are shared by the whole run, so files that one test makes are still there for the next.
class tst_dialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void MessageBoxQuestion_data();
    void MessageBoxQuestion();
    void MessageBoxOk();
    void OpenDialogGivesTypedName();
    void OpenDialogCancelled();
    void SaveDialogAppendsExtension_data();
    void SaveDialogAppendsExtension();
    void FileDialogsReadNoFile();
    void ChooseColorPresetAndPick();
    void ChooseColorCancelled();
    void CleanFileName_data();
    void CleanFileName();
    void FakeDialogsRecordAndRestore();
    void SettingsRoundTrip();

private:
    // A widget as a member needs a QApplication before the test object is constructed; QTEST_MAIN
    // creates them in that order.
    QWidget m_Owner;
    // Holds the settings as well as the test files, and is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_Dir;
};

void tst_dialogs::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_Dir.isValid());
    // Done before a test touches the settings, because setPath does not affect QSettings objects
    // that already exist. SettingsRoundTrip counts on this folder being empty of stored values.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_Dir.filePath("settings"));
    m_Owner.resize(200, 100);
    m_Owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_Owner));
}

void tst_dialogs::MessageBoxQuestion_data() {
    QTest::addColumn<QString>("How");
    QTest::addColumn<int>("Expected");
    // Answers travel as int, a type that a test column can hold without registration.
    QTest::newRow("Enter takes the default Yes") << "enter" << int(clsDialogs::Answer::Yes);
    QTest::newRow("No") << "no" << int(clsDialogs::Answer::No);
    // The box has a Cancel button, and Qt takes that one for Escape and for the close box.
    QTest::newRow("Escape") << "escape" << int(clsDialogs::Answer::Cancel);
    QTest::newRow("close box") << "close" << int(clsDialogs::Answer::Cancel);
}

void tst_dialogs::MessageBoxQuestion() {
    QFETCH(QString, How);
    QFETCH(int, Expected);
    QString Title, Text;
    // Starts as an icon other than the expected one, so a callback that did not reach the box
    // shows up in the comparison.
    QMessageBox::Icon IconShown = QMessageBox::Critical;
    QMessageBox::StandardButtons ButtonsShown;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    bool Modal = false;
    modModal::WhenShown([&](QWidget* Modal_) {
        auto* Box = qobject_cast<QMessageBox*>(Modal_);
        if (Box == nullptr) {
            Modal_->close();
            return;
        }
        // Everything is read before the answer is given, since the answer ends the dialog.
        Title = Box->windowTitle();
        Text = Box->text();
        IconShown = Box->icon();
        ButtonsShown = Box->standardButtons();
        Default = Box->standardButton(Box->defaultButton());
        Modal = Box->isModal();
        if (How == "enter") {
            // Sent to the box itself, not to a button: the dialog passes Return on to its default
            // button, which gives Yes.
            QTest::keyClick(Box, Qt::Key_Return);
        } else if (How == "no") {
            Box->button(QMessageBox::No)->click();
        } else if (How == "escape") {
            QTest::keyClick(Box, Qt::Key_Escape);
        } else {
            Box->close();
        }
    });
    clsQtDialogs Dialogs;
    const clsDialogs::Answer Got =
        Dialogs.MessageBox(&m_Owner, "Do you want to save changes?", "Confirmation",
                           clsDialogs::Buttons::YesNoCancel, clsDialogs::Icon::None);
    QCOMPARE(int(Got), Expected);
    QCOMPARE(Title, QString("Confirmation"));
    QCOMPARE(Text, QString("Do you want to save changes?"));
    QCOMPARE(IconShown, QMessageBox::NoIcon);
    QCOMPARE(ButtonsShown, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(Default, QMessageBox::Yes);
    QVERIFY(Modal);
}

void tst_dialogs::MessageBoxOk() {
    QString Text;
    QMessageBox::Icon IconShown = QMessageBox::NoIcon;
    modModal::WhenShown([&](QWidget* Modal) {
        auto* Box = qobject_cast<QMessageBox*>(Modal);
        if (Box == nullptr) {
            Modal->close();
            return;
        }
        Text = Box->text();
        IconShown = Box->icon();
        // Ok is the sole button, so QMessageBox takes it for Escape too, and the answer is Ok and
        // not Cancel.
        QTest::keyClick(Box, Qt::Key_Escape);
    });
    clsQtDialogs Dialogs;
    QCOMPARE(Dialogs.MessageBox(&m_Owner, "one\r\ntwo", "About...", clsDialogs::Buttons::Ok,
                                clsDialogs::Icon::Warning),
             clsDialogs::Answer::Ok);
    // CR LF shows as one line break, with no stray character.
    QCOMPARE(Text, QString("one\ntwo"));
    QCOMPARE(IconShown, QMessageBox::Warning);
}

void tst_dialogs::OpenDialogGivesTypedName() {
    // No such file, no extension, spaces in the folder and the name.
    const QString Folder = m_Dir.filePath("a folder");
    // The folder exists but "my set" does not: the Open dialog has to hand back a typed name
    // without asking for an existing file.
    QVERIFY(QDir().mkpath(Folder));
    const QString Typed = Folder + "/my set";
    FileDialogSeen Seen;
    AnswerFileDialog(Seen, Typed, true);
    QCOMPARE(modBrowseDir::ShowOpenDialog("Open", "*.lgt", &m_Owner), Typed);
    QCOMPARE(Seen.Title, QString("Open"));
    // The pattern "*.lgt" reaches the dialog wrapped in parentheses, with no description before
    // it.
    QCOMPARE(Seen.Filters, QStringList{"(*.lgt)"});
    QCOMPARE(Seen.Directory, QDir(modApp::Path()).absolutePath());
    QVERIFY(Seen.Modal);
    QCOMPARE(Seen.Parent, &m_Owner);
}

// Covers two ways of giving up: reject() for the Open dialog and closing the window for the Save
// dialog. Both must give an empty name.
void tst_dialogs::OpenDialogCancelled() {
    FileDialogSeen Seen;
    AnswerFileDialog(Seen, {}, false);
    QCOMPARE(modBrowseDir::ShowOpenDialog("Open", "*.lgt", &m_Owner), QString());
    QCOMPARE(Seen.Title, QString("Open"));
    modModal::WhenShown([](QWidget* Modal) { Modal->close(); });
    QCOMPARE(modBrowseDir::ShowSaveDialog("Save light file", "*.lgt", &m_Owner, "lgt"), QString());
}

// The default extension is added where the typed name has none: "new set" becomes "new set.lgt",
// while "notes.txt" keeps its own.
void tst_dialogs::SaveDialogAppendsExtension_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Expected");
    QTest::newRow("no extension") << "new set"
                                  << "new set.lgt";
    QTest::newRow("with .lgt") << "old.lgt"
                               << "old.lgt";
    QTest::newRow("another extension") << "notes.txt"
                                       << "notes.txt";
}

void tst_dialogs::SaveDialogAppendsExtension() {
    QFETCH(QString, Typed);
    QFETCH(QString, Expected);
    FileDialogSeen Seen;
    AnswerFileDialog(Seen, m_Dir.filePath(Typed), true);
    QCOMPARE(modBrowseDir::ShowSaveDialog("Save light file", "*.lgt", &m_Owner, "lgt"),
             m_Dir.filePath(Expected));
    QCOMPARE(Seen.Title, QString("Save light file"));
    QCOMPARE(Seen.Filters, QStringList{"(*.lgt)"});
    QCOMPARE(Seen.Directory, QDir(modApp::Path()).absolutePath());
}

void tst_dialogs::FileDialogsReadNoFile() {
    // Files whose type Qt can only tell from their first bytes: it opens and
    // reads them, and a file such as /proc/kmsg blocks that read for good.
    const QString Folder = m_Dir.filePath("kinds");
    QVERIFY(QDir().mkpath(Folder));
    const QStringList Names{"dusk.lgt", "script.lgt"};
    for (const QString& Name : Names) {
        QFile File(Folder + "/" + Name);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Name == "dusk.lgt" ? "\\\\lighting set file\r\n" : "#!/bin/sh\n");
    }
    // Made after the two files are written, so that the test's own opens are not counted.
    // Non-blocking, so that the reads at the end stop when the queue is empty.
    const int Watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(Watch >= 0);
    // A watch on a folder reports opens of its entries by name, and opens of the folder itself
    // marked with IN_ISDIR.
    QVERIFY(inotify_add_watch(Watch, QFile::encodeName(Folder).constData(), IN_OPEN) >= 0);

    clsQtDialogs Dialogs;
    for (const bool Save : {false, true}) {
        bool Listed = false;
        modModal::WhenShown([&](QWidget* Modal) {
            auto* Dialog = qobject_cast<QFileDialog*>(Modal);
            auto* Model = Modal->findChild<QFileSystemModel*>();
            auto* NameField = Modal->findChild<QLineEdit*>("fileNameEdit");
            if (Dialog == nullptr || Model == nullptr || NameField == nullptr) {
                Modal->close();
                return;
            }
            // Typed, as a person would ask for the folder's list.
            NameField->setText(Folder + "/");
            // Each file shows its type once the model has looked at it.
            Listed = QTest::qWaitFor([&] {
                for (const QString& Name : Names) {
                    // Column 2 of QFileSystemModel is the type; it is empty until the model has
                    // gathered the file's information.
                    if (Model->index(Folder + "/" + Name, 2).data().toString().isEmpty()) {
                        return false;
                    }
                }
                return true;
            });
            // Rejected whether or not the list filled in time, since the call below returns only
            // once the dialog ends. Listed carries the outcome out.
            Dialog->reject();
        });
        if (Save) {
            Dialogs.SaveFile(&m_Owner, "Save light file", "*.lgt", Folder, "lgt");
        } else {
            Dialogs.OpenFile(&m_Owner, "Open", "*.lgt", Folder);
        }
        QVERIFY2(Listed, Save ? "Save" : "Open");
    }

    // The folder itself is listed; no file in it was opened.
    QStringList Opened;
    // The bytes are read as inotify_event records, so the buffer needs that type's alignment.
    alignas(inotify_event) char Buffer[4096];
    ssize_t Size = 0;
    // One read can deliver several events. With the queue empty the non-blocking read gives -1,
    // which ends the loop.
    while ((Size = read(Watch, Buffer, sizeof Buffer)) > 0) {
        for (char* At = Buffer; At < Buffer + Size;) {
            const auto* Event = reinterpret_cast<const inotify_event*>(At);
            if (!(Event->mask & IN_ISDIR)) {
                Opened << QString::fromLocal8Bit(Event->name);
            }
            // Records differ in length: a fixed header is followed by len bytes of padded name,
            // and the next record starts after both.
            At += sizeof(inotify_event) + Event->len;
        }
    }
    ::close(Watch);
    QVERIFY2(Opened.isEmpty(), qPrintable(Opened.join(", ")));
}

void tst_dialogs::ChooseColorPresetAndPick() {
    // A colour the user defined in an earlier pick is gone at the next one.
    QColorDialog::setCustomColor(3, QColor(10, 20, 30));
    QColor Preset;
    bool AllBlack = false;
    bool Modal = false;
    modModal::WhenShown([&](QWidget* Modal_) {
        auto* Dialog = qobject_cast<QColorDialog*>(Modal_);
        if (Dialog == nullptr) {
            Modal_->close();
            return;
        }
        Preset = Dialog->currentColor();
        Modal = Dialog->isModal();
        // True only if there are 16 custom colours and every one is black when the dialog appears.
        AllBlack = QColorDialog::customCount() == 16;
        for (int I = 0; I < QColorDialog::customCount(); ++I) {
            AllBlack = AllBlack && QColorDialog::customColor(I) == QColor(0, 0, 0);
        }
        // Defined while the dialog is open: it must still be there after the call returns, and be
        // gone when the next dialog is shown.
        QColorDialog::setCustomColor(5, QColor(200, 1, 1));
        Dialog->setCurrentColor(QColor(255, 128, 64));
        QMetaObject::invokeMethod(Dialog, "accept");
    });
    clsQtDialogs Dialogs;
    // Colours are packed as red + 256 * green + 65536 * blue. The preset 7 + 65536 * 25 therefore
    // shows as (7, 0, 25), and the pick (255, 128, 64) returns as 4227327.
    QCOMPARE(Dialogs.ChooseColor(&m_Owner, 7 + 65536 * 25), 255 + 256 * 128 + 65536 * 64);
    QCOMPARE(Preset, QColor(7, 0, 25));
    QVERIFY(AllBlack);
    QVERIFY(Modal);
    QCOMPARE(QColorDialog::customColor(5), QColor(200, 1, 1));

    // Black comes back as 0, not as "nothing chosen".
    modModal::WhenShown([&](QWidget* Modal_) {
        auto* Dialog = qobject_cast<QColorDialog*>(Modal_);
        AllBlack = Dialog != nullptr && QColorDialog::customColor(5) == QColor(0, 0, 0);
        if (Dialog != nullptr) {
            Dialog->setCurrentColor(QColor(0, 0, 0));
        }
        QMetaObject::invokeMethod(Modal_, "accept");
    });
    // The preset is grey, so the 0 can only come from the pick; a cancelled dialog gives -1.
    QCOMPARE(Dialogs.ChooseColor(&m_Owner, 128 + 256 * 128 + 65536 * 128), 0);
    QVERIFY(AllBlack);
}

void tst_dialogs::ChooseColorCancelled() {
    clsQtDialogs Dialogs;
    modModal::WhenShown([](QWidget* Modal) { QTest::keyClick(Modal, Qt::Key_Escape); });
    // The preset is 0, so handing it back on a cancel would not pass for the -1 expected here.
    QCOMPARE(Dialogs.ChooseColor(&m_Owner, 0), -1);
    modModal::WhenShown([](QWidget* Modal) { Modal->close(); });
    QCOMPARE(Dialogs.ChooseColor(&m_Owner, 0), -1);
}

void tst_dialogs::CleanFileName_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("path, NUL, spaces kept") << QString("/a b/c.lgt") + QChar(0) + "  "
                                            << "/a b/c.lgt  ";
    // The NULs are appended as QChar(0), because a string literal would end at the first one.
    // Taking them out closes the gaps: "ab", "c" and "d" give "abcd".
    QTest::newRow("NULs inside join") << QString("ab") + QChar(0) + "c" + QChar(0) + QChar(0) + "d"
                                      << "abcd";
    QTest::newRow("own leading spaces stay") << " x.lgt"
                                             << " x.lgt";
}

void tst_dialogs::CleanFileName() {
    QFETCH(QString, Text);
    QFETCH(QString, Expected);
    QCOMPARE(modBrowseDir::CleanFileName(Text), Expected);
}

void tst_dialogs::FakeDialogsRecordAndRestore() {
    // Kept by address, to show after the block that the same object is current again.
    clsDialogs* Real = &clsDialogs::Current();
    {
        clsFakeDialogs Fake;
        QCOMPARE(&clsDialogs::Current(), static_cast<clsDialogs*>(&Fake));
        // The trailing NUL shows that names from the dialog pass through the module's cleaning
        // before the caller gets them.
        Fake.QueueOpenFile(QString("/x/y.lgt") + QChar(0));
        QCOMPARE(modBrowseDir::ShowOpenDialog("Open", "*.lgt", &m_Owner), QString("/x/y.lgt"));
        // No save name is queued, so the fake cancels, gives an empty name and counts one
        // unexpected call.
        QCOMPARE(modBrowseDir::ShowSaveDialog("Save light file", "*.lgt", &m_Owner, "lgt"),
                 QString());
        QCOMPARE(Fake.Unexpected(), 1);
        const auto Saves = Fake.CallsOf(clsFakeDialogs::Kind::SaveFile);
        QCOMPARE(Saves.size(), 1);
        QCOMPARE(Saves[0].DefExt, QString("lgt"));
        QCOMPARE(Saves[0].StartDir, modApp::Path());
    }
    // The fake has left its scope here, and its destructor has put the earlier dialogs back.
    QCOMPARE(&clsDialogs::Current(), Real);
}

void tst_dialogs::SettingsRoundTrip() {
    // Nothing is stored yet in the redirected folder, so the given default comes back.
    QCOMPARE(modSettings::GetSetting("Sunvane", "Option", "Run", "none"), QString("none"));
    modSettings::SaveSetting("Sunvane", "Option", "Run", "1");
    QCOMPARE(modSettings::GetSetting("Sunvane", "Option", "Run", ""), QString("1"));
}

// Creates the QApplication that the widgets need and runs the private slots in the order of their
// declaration.
QTEST_MAIN(tst_dialogs)
#include "tst_dialogs.moc"
