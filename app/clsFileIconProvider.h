// Icons and type names for the file dialogs, decided by a file's name and kind
// alone. Qt's own provider reads a file's first bytes to tell its type, which
// blocks for good on a file such as /proc/kmsg.
#pragma once

#include <QFileIconProvider>

class clsFileIconProvider : public QFileIconProvider {
public:
    clsFileIconProvider();

    using QFileIconProvider::icon;
    // The style's generic folder, file or drive icon.
    QIcon icon(const QFileInfo& Info) const override;
    // "Folder", "Drive", "<SUFFIX> File", "File", or "Other" for a device, a
    // pipe or a socket.
    QString type(const QFileInfo& Info) const override;
};
