#pragma once

#include "Base/Error.h"

#include <QString>

// The errors of the copy engine of a transfer job, as `Error`s.
namespace TransferError {

// A copy failed with the system error `code` at `path`; `name` is what the text shows: the failing item's path
// from the top-level item's name on ("photos/2024/socket"), so that the text says which item failed.
Error copyFailed(const QString &name, int code, const QString &path = {});
// The copy differs from its original (Error::VerificationFailed); `name` as above, for the differing file.
Error verificationFailed(const QString &name, const QString &path = {});

} // namespace TransferError
