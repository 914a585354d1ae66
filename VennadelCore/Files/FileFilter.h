#pragma once

#include "FileItem.h"

#include <optional>

class FilterIndex;

// Type-to-filter matching: a name matches when it contains the filter text anywhere, ignoring case and
// diacritics, without a locale ("u" finds "Über", "read" finds "README.md").
class FileFilter
{
public:
    struct Range
    {
        qsizetype start = 0;
        qsizetype length = 0;
        friend bool operator==(const Range &, const Range &) = default;
    };

    // The text folded for matching: precomposed, combining marks dropped, case folded, composed again. The same
    // rule for every locale.
    static QString folded(const QString &text);

    // The items whose name contains `text`, in order; an empty text returns the list unchanged.
    static FileItems apply(const QString &text, const FileItems &items);
    // The same through an index of the items' names; falls back to the plain search when the index does not hold
    // exactly one name per item.
    static FileItems apply(const QString &text, const FileItems &items, const FilterIndex &index);

    // The range (in UTF-16 units of `name`) of the first occurrence of `text`, for underlining; none for an empty
    // text or no occurrence.
    static std::optional<Range> match(const QString &text, const QString &name);
};
