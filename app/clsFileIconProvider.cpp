/*
 * Chooses an icon and a type name from a path's kind alone, testing for a root first because a
 * root is also a directory.
 */
#include "clsFileIconProvider.h"

#include <QDir>

namespace {

bool IsRoot(const QFileInfo& Info) {
    return Info.isDir() && Info.isRoot();
}

} // namespace

clsFileIconProvider::clsFileIconProvider() {
    // Folders get the generic icon, without a lookup of custom ones that could be slow.
    setOptions(DontUseCustomDirectoryIcons);
}

// QFileInfo tells the kind from the file's metadata; nothing here opens it.
QIcon clsFileIconProvider::icon(const QFileInfo& Info) const {
    if (IsRoot(Info)) {
        return icon(Drive);
    }
    return icon(Info.isDir() ? Folder : File);
}

QString clsFileIconProvider::type(const QFileInfo& Info) const {
    if (IsRoot(Info)) {
        return QStringLiteral("Drive");
    }
    if (Info.isDir()) {
        return QStringLiteral("Folder");
    }
    if (!Info.isFile()) {
        return QStringLiteral("Other");
    }
    // Only the part after the last dot counts: "a.tar.gz" gives "GZ File".
    const QString Suffix = Info.suffix();
    return Suffix.isEmpty() ? QStringLiteral("File") : Suffix.toUpper() + QStringLiteral(" File");
}
