// Asking the user for a .lgt file to open or a name to save under.
#pragma once

#include <QString>

class QWidget;

namespace modBrowseDir {

// The Open dialog, modal to Owner, with one filter "(Pattern)", starting in
// the program's folder. Gives the full path of the file chosen or typed, even
// when no such file exists, or "" when the user cancelled.
QString ShowOpenDialog(const QString& Title, const QString& Pattern, QWidget* Owner);

// The Save dialog, the same, appending "." + DefExt to a name typed without
// an extension; it asks before it gives back a file that exists (No goes back
// to the dialog).
QString ShowSaveDialog(const QString& Title, const QString& Pattern, QWidget* Owner,
                       const QString& DefExt);

// Text without its NUL characters; every other character stays in its order.
QString CleanFileName(const QString& Text);

} // namespace modBrowseDir
