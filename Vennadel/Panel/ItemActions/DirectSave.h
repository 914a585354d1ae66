#pragma once

#include "Base/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QMimeData;

// Files that the source of a drag writes itself into the folder it is dropped on (XdndDirectSave on X11, offered
// by archive managers for their entries): the source proposes a name, the drop answers with where to write, and
// the source writes the file. Only on X11; elsewhere nothing is offered.
namespace DirectSave {

inline constexpr const char *format = "XdndDirectSave0";

// Whether a drag offers it (on X11).
bool offered(const QMimeData *data);
// The proposed name when it is one plain name (no "/", not "." or "..", no NUL); none otherwise.
std::optional<QString> checkedName(const QByteArray &raw);
// Asks the drag's source, during the drop, to write its file into `folder`; gives the written file's path. Blocks
// until the source answers.
Result<QString> receive(const QMimeData *data, const QString &folder);

} // namespace DirectSave
