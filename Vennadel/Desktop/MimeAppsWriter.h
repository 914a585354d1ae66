#pragma once

#include "Base/Result.h"

#include <QString>

#include <optional>

// Makes an application the user's default for a content type: the [Default Applications] group of
// $XDG_CONFIG_HOME/mimeapps.list gets "type=id;" (or loses the type's line for none), every other line of the file
// stays as it was, and the file is replaced whole or not at all. A list that exists but cannot be read is left
// alone (an error), never replaced by one holding only the new line. When a list that comes first in the lookup
// (the current desktop's own, "gnome-mimeapps.list") names another installed application for the type, the
// write still happens and the error says which list keeps the other default. Blocks on the files: call it off the
// main thread.
namespace MimeAppsWriter {

// $XDG_CONFIG_HOME/mimeapps.list.
QString userListPath();

Result<void> setDefault(const QString &mimeType, const std::optional<QString> &desktopId);

} // namespace MimeAppsWriter
