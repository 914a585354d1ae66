#pragma once

#include <QString>

// Paths as the window shows and compares them, worked out on the text alone: nothing here asks the file system.
class WindowPaths
{
public:
    // $HOME in its lossless form, else Qt's home folder.
    static QString homeFolder();
    // The path without its last component; "/" for a top-level item and for a name without a slash.
    static QString parentFolder(const QString &path);
    static QString lastComponent(const QString &path);
    // A path without repeated or trailing slashes and without "." and ".." steps.
    static QString standardized(const QString &path);
    // The name a person sees for a folder: its last component, "/" for the root.
    static QString displayName(const QString &folder);
};
