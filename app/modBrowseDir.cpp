/*
 * Hands both file questions to the current clsDialogs object, starting in the program's folder,
 * and cleans the answer before the caller sees it.
 */
#include "modBrowseDir.h"

#include "clsDialogs.h"
#include "modApp.h"

namespace modBrowseDir {

QString ShowOpenDialog(const QString& Title, const QString& Pattern, QWidget* Owner) {
    return CleanFileName(clsDialogs::Current().OpenFile(Owner, Title, Pattern, modApp::Path()));
}

QString ShowSaveDialog(const QString& Title, const QString& Pattern, QWidget* Owner,
                       const QString& DefExt) {
    return CleanFileName(
        clsDialogs::Current().SaveFile(Owner, Title, Pattern, modApp::Path(), DefExt));
}

QString CleanFileName(const QString& Text) {
    QString Clean = Text;
    // An empty text stays empty, so a cancelled dialog is still recognised.
    Clean.remove(QChar(u'\0'));
    return Clean;
}

} // namespace modBrowseDir
