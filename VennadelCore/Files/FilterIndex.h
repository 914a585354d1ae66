#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <vector>

// The folded names of a listing back to back (see FileFilter::folded), for one pass per keystroke over one byte
// buffer. `offsets` holds 0 and then the end of each name in `bytes`.
class FilterIndex
{
public:
    FilterIndex() = default;
    explicit FilterIndex(const QStringList &names);

    QByteArray bytes;
    std::vector<qsizetype> offsets { 0 };

    qsizetype count() const { return qsizetype(offsets.size()) - 1; }

    // The indices, ascending, of the names that contain the folded `filter`; every index for an empty one.
    QList<qsizetype> matches(const QString &filter) const;

    friend bool operator==(const FilterIndex &, const FilterIndex &) = default;
};
