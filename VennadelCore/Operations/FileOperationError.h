#pragma once

#include "Base/Error.h"

#include <QString>

// The refusals of the file operations themselves, as `Error`s with their user-facing texts. Each names the item it
// concerns by path (the text shows its name); `invalidName` keeps the name as given.
namespace FileOperationError {

// A folder copied or moved into itself (Error::IntoItself).
Error intoItself(const QString &path);
// A name that cannot be a file name (Error::InvalidName).
Error invalidName(const QString &name);
// A rename or move onto a taken name (EEXIST).
Error alreadyExists(const QString &path);
// The user answered a conflict with "stop" (Error::Cancelled).
Error stopped();
// "Replace" would trash the incoming item itself or a folder that holds it (Error::ReplacesSource).
Error replacesSource(const QString &path);

} // namespace FileOperationError
