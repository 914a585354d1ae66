#pragma once

#include <QString>

#include <optional>

// Finds what the user named in a setting (a toolbar tool's application, the text editor): a path, a desktop entry
// id, or an application's name. It reads the application catalogue: call it off the main thread.
namespace AppLocator {

// After trimming blanks and tabs from both ends (an empty text gives none):
// - a text with "/" is a path ("~" at its start is the home folder): the path when an item exists there;
// - else a desktop entry id, with or without ".desktop" (appended unless the text ends with exactly ".desktop"),
//   looked up in the catalogue ("-" in an id may stand for a subfolder): the entry's path;
// - else a name: the first entry of the catalogue whose Name, in the interface language or untranslated, is the
//   text (letter case ignored), else an executable of that name on PATH.
std::optional<QString> locate(const QString &text);

} // namespace AppLocator
