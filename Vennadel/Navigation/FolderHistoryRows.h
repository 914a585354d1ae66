#pragma once

#include "Layout/FolderHistory.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The rows of the folder-history popover: "Most Used" and "History", each of at most `limit` visits that the
// keep test passes, narrowed by the filter; ten rows per section until it is expanded; the first section's rows
// have the shortcuts "1" ... "=", the second's the same after "Alt+".
class FolderHistoryRows
{
public:
    enum class Section { MostUsed, Recent };
    struct Row
    {
        enum class Kind { Header, Folder, Toggle };
        Kind kind = Kind::Header;
        QString text; // a header's title
        FolderHistory::Visit visit;
        Section section = Section::MostUsed;
        std::optional<QString> shortcut;
        int hidden = 0; // a toggle's hidden visits

        friend bool operator==(const Row &, const Row &) = default;
    };

    static constexpr int collapsedRows = 10;

    static QList<Row> build(const FolderHistory &history, int limit, const QString &query,
                            const QSet<Section> &expanded, const FolderHistory::Keep &keep);
    static QString title(Section section);
};

inline size_t qHash(FolderHistoryRows::Section section, size_t seed = 0)
{
    return ::qHash(int(section), seed);
}
