// Paths shown to the user and kept in the settings in the system's own
// form: with backslashes on Windows, as its file chooser, Explorer and the
// profile functions write them. Qt's dialogs hand back forward slashes.
#pragma once

#include <QDir>
#include <QString>

namespace tolvane {

inline QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace tolvane
