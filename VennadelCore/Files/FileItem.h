#pragma once

#include "Base/FileUrl.h"
#include "CloudStatus.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>

// One directory entry as a listing row.
//
// `path` is the absolute path of the item and its identity (marks, folder sizes and measurements are kept by it);
// `name` is the displayed name (the last path component; the cursor is kept by it across reloads). `isDirectory`
// is true for a folder; a symbolic link counts as what it points to (a link to a folder is a folder, a dangling
// link is a file). Linux has no packages, so `isPackage` is always false for listed items. `size` is the logical
// size of an item that is no folder, empty for folders and when it cannot be read; `modified` is the content
// modification time. `cloud` stays empty on Linux (see CloudStatus).
struct FileItem
{
    QString path;
    QString name;
    bool isDirectory = false;
    bool isPackage = false;
    bool isSymbolicLink = false;
    bool isHidden = false;
    std::optional<CloudStatus> cloud; // beside the flags, where it takes no room of its own
    std::optional<qint64> size;
    std::optional<QDateTime> modified;

    // The item's file URL, naming its bytes: a byte that is not UTF-8 is percent-encoded as itself ("caf%E9"),
    // never as the text of another name.
    QUrl url() const { return FileUrl::fromPath(path); }
    // The name's extension as the sort uses it: the text after the last "." that is neither first nor last.
    QString extension() const;

    friend bool operator==(const FileItem &, const FileItem &) = default;
};

using FileItems = QList<FileItem>;

// A listing holds one item per entry: every byte here counts a million times in a folder of a million entries.
static_assert(sizeof(FileItem) <= 88, "a listed item grew");

// Its members all move by plain memory copy, so lists of items grow without running constructors.
Q_DECLARE_TYPEINFO(FileItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(FileItem)
