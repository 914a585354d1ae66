/*
 * Turns the history into a flat list of rows, one section after the other: a header, its folders
 * and, for a long section without a filter, a toggle. It keeps no state; the caller passes the
 * expanded sections and the keep test.
 */
#include "FolderHistoryRows.h"

#include "Files/FileFilter.h"
#include "Layout/PlaceList.h"

#include <QCoreApplication>

QString FolderHistoryRows::title(Section section)
{
    return section == Section::MostUsed ? QCoreApplication::translate("FolderHistoryPopover", "Most Used")
                                        : QCoreApplication::translate("FolderHistoryPopover", "History");
}

QList<FolderHistoryRows::Row> FolderHistoryRows::build(const FolderHistory &history, int limit, const QString &query,
                                                       const QSet<Section> &expanded, const FolderHistory::Keep &keep)
{
    QList<Row> rows;
    const QStringList keys = PlaceList::shortcutKeys(), modifiers = PlaceList::sectionModifiers();
    // Counts sections that have rows, not positions: when the filter empties "Most Used",
    // "History" takes the first modifier.
    int listed = 0;
    for (const Section section : { Section::MostUsed, Section::Recent }) {
        QList<FolderHistory::Visit> visits =
            section == Section::MostUsed ? history.mostUsed(limit, keep) : history.recent(limit, keep);
        // The limit was applied before this, so the filter searches only the visits within it.
        if (!query.isEmpty()) {
            QList<FolderHistory::Visit> matching;
            for (const FolderHistory::Visit &visit : std::as_const(visits))
                if (FileFilter::match(query, visit.path))
                    matching.append(visit);
            visits = matching;
        }
        if (visits.isEmpty())
            continue;
        rows.append({ Row::Kind::Header, title(section), {}, section, std::nullopt, 0 });
        // A filter shows its matches in full and leaves out the toggle.
        const bool all = !query.isEmpty() || expanded.contains(section);
        const qsizetype shown = all ? visits.size() : std::min<qsizetype>(visits.size(), collapsedRows);
        for (qsizetype i = 0; i < shown; ++i) {
            std::optional<QString> shortcut;
            if (listed < modifiers.size() && i < keys.size())
                shortcut = modifiers.at(listed) + keys.at(i);
            rows.append({ Row::Kind::Folder, QString(), visits.at(i), section, shortcut, 0 });
        }
        // The toggle stays when expanded, with 0 hidden, so the section can be collapsed again;
        // exactly 10 visits get none.
        if (query.isEmpty() && visits.size() > collapsedRows)
            rows.append({ Row::Kind::Toggle, QString(), {}, section, std::nullopt, int(visits.size() - shown) });
        ++listed;
    }
    return rows;
}
