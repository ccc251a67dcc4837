#include "modApp.h"

#include <QCoreApplication>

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

} // namespace modApp
