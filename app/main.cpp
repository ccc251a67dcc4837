// Sunvane: the editor of .lgt lighting sets.
#include <QApplication>

#include "frmMain.h"
#include "modApp.h"
#include "modPendingEventsHook.h"

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sunvane"));
    QApplication::setOrganizationName(QStringLiteral("Sunvane"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(modApp::Major())
                                            .arg(modApp::Minor())
                                            .arg(modApp::Revision()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/sunvane.png")));
    modPendingEventsHook::Install();

    frmMain Window;
    Window.show();
    return QApplication::exec();
}
