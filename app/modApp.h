// What the program knows about itself: its version and its folder.
#pragma once

#include <QString>

namespace modApp {

// The version numbers, 1.0.7 for this release, from the build's project version.
int Major();
int Minor();
int Revision();

// The folder of the program file.
QString Path();

} // namespace modApp
