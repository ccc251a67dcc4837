// Sunvane: the editor of .lgt lighting sets.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "frmSplash.h"
#include "modApp.h"
#include "modForms.h"
#include "modPendingEventsHook.h"

namespace {

bool IsSet(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display Qt would stop the program with its plugin message; a
    // platform chosen by name (offscreen, say) needs none.
    if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        std::fputs("sunvane: the program needs an X11 or Wayland display, but neither DISPLAY "
                   "nor WAYLAND_DISPLAY is set\n",
                   stderr);
        return 1;
    }
    // The program reads no command line, Qt's own options (-style, -reverse,
    // -stylesheet) included: Qt is given the program's name alone.
    char Name[] = "sunvane";
    char* QtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : Name, nullptr};
    int QtArgc = 1;
    QApplication Application(QtArgc, QtArgv);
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
