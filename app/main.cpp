// Sunvane: the editor of .lgt lighting sets.
#include <QApplication>

#include "frmSplash.h"
#include "modApp.h"
#include "modForms.h"
#include "modPendingEventsHook.h"

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sunvane"));
    QApplication::setOrganizationName(QStringLiteral("Sunvane"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(modApp::Major())
                                            .arg(modApp::Minor())
                                            .arg(modApp::Revision()));
    QApplication::setWindowIcon(modApp::Icon());
    // Menus and message boxes in the face of the value boxes: one font file
    // for the whole program instead of two. Not looked up here: that would
    // load the font database before the splash is on the screen; a machine
    // without the face gets fontconfig's nearest.
    QApplication::setFont(QFont(QStringLiteral("Nimbus Sans"), 9));
    modPendingEventsHook::Install();

    // The splash shows the main window when it ends.
    modForms::SplashForm().show();
    const int ExitCode = QApplication::exec();
    modForms::UnloadAll();
    return ExitCode;
}
