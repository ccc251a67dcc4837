// What the program knows about itself: its version, its folder, its pictures and
// its icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace modApp {

// The version numbers, 1.0.7 for this release, from the build's project version.
int Major();
int Minor();
int Revision();

// The folder of the program file.
QString Path();

// One of the program's pictures, by its file name ("background.png"); a null
// pixmap when there is no such picture.
QPixmap Picture(const QString& Name);

// The program's icon, which every window shows.
QIcon Icon();

} // namespace modApp
