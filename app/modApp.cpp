/*
 * Answers from version macros set at build time, from Qt's path of the running program, and from
 * pictures compiled in under :/assets/.
 */
#include "modApp.h"

#include <QCoreApplication>
#include <QPixmap>

namespace modApp {

int Major() {
    return SUNVANE_VERSION_MAJOR;
}
int Minor() {
    return SUNVANE_VERSION_MINOR;
}
int Revision() {
    return SUNVANE_VERSION_PATCH;
}

QString Path() {
    return QCoreApplication::applicationDirPath();
}

QPixmap Picture(const QString& Name) {
    return QPixmap(QStringLiteral(":/assets/") + Name, "PNG");
}

QIcon Icon() {
    // Loaded once, on the first call, which needs the application object to exist already.
    static const QIcon Program(Picture(QStringLiteral("sunvane.png")));
    return Program;
}

} // namespace modApp
