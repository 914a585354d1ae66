#pragma once

#include <QString>
#include <QStringList>

// A parsed masks text of a search ("*.txt; report"): a name matches when the list is empty or any mask matches.
class FileMask
{
public:
    QStringList masks;

    explicit FileMask(const QString &text);
    bool matches(const QString &name) const;
};
