#pragma once

#include <QString>

#include <optional>

// Finds what the user named in a setting (a toolbar tool's application, the text editor): a path, a desktop entry
// id, or an application's name. It reads desktop entries: call it off the main thread.
namespace AppLocator {

// After trimming blanks and tabs from both ends (an empty text gives none):
// - a text with "/" is a path ("~" at its start is the home folder): the path when an item exists there;
// - else a desktop entry id, with or without ".desktop" (appended unless the text ends with exactly ".desktop"),
//   looked up where the desktop looks ("-" in an id may stand for a subfolder): the entry's path;
// - else a name: the first desktop entry whose Name is the text (letter case ignored), else an executable of
//   that name on PATH.
std::optional<QString> locate(const QString &text);

// The value of `key` in the [Desktop Entry] group of a desktop entry's contents (untranslated); empty for none.
QString entryValue(const QByteArray &entry, const QByteArray &key);

} // namespace AppLocator
