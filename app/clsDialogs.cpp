/*
 * Hands out the installed dialogs, or else a Qt set built on the first call that needs it.
 */
#include "clsDialogs.h"

#include "clsQtDialogs.h"

namespace {
clsDialogs* Installed = nullptr;
} // namespace

clsDialogs& clsDialogs::Current() {
    if (Installed != nullptr) {
        return *Installed;
    }
    static clsQtDialogs Real;
    return Real;
}

void clsDialogs::Install(clsDialogs* Dialogs) {
    Installed = Dialogs;
}
