// The editor as scripts/screenshot.sh shows it: like the program, but with
// the .lgt file named on the command line opened through the Open command,
// its dialog answered by clsFakeDialogs.
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "clsFakeDialogs.h"
#include "frmMain.h"
#include "modPendingEventsHook.h"
#include "modTestSettings.h"

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sunvane"));
    modPendingEventsHook::Install();
    // A picture of the window, not of the one-time tip.
    modTestSettings::TipShown();
    frmMain Window;
    Window.show();
    const QStringList Arguments = QApplication::arguments();
    if (Arguments.size() > 1) {
        QTimer::singleShot(200, &Window, [&Window, Path = Arguments.at(1)] {
            clsFakeDialogs Dialogs;
            Dialogs.QueueOpenFile(Path);
            Window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        });
    }
    return QApplication::exec();
}
