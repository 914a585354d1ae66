/*
 * Builds the flat row lists of the picker, in which titles and messages are rows without an
 * application. forType prepares the list that browse shows below the recent applications, and
 * search replaces both once there is a query. numbered and next then work on the finished rows and
 * return indexes into them, so an index is valid only for the list it came from.
 */
#include "AppPickerRows.h"

#include "AppSearch.h"

#include <QDir>
#include <QSet>

QList<AppEntry> AppPickerRows::forType(const std::optional<AppEntry> &defaultApp, const QList<AppEntry> &associated)
{
    QList<AppEntry> ordered;
    if (defaultApp)
        ordered.append(*defaultApp);
    ordered += associated;
    QList<AppEntry> once;
    QSet<QString> seen;
    // The default usually appears in the associated list too; since it was put first, its later
    // copy is the one dropped. Paths are compared cleaned, so "/a//b.desktop" and "/a/b.desktop"
    // count as one.
    for (const AppEntry &entry : std::as_const(ordered)) {
        const QString path = QDir::cleanPath(entry.path);
        if (seen.contains(path))
            continue;
        seen.insert(path);
        once.append(entry);
    }
    return once;
}

QList<AppPickerRows::Row> AppPickerRows::browse(const QList<AppEntry> &recent, const QList<AppEntry> &forType)
{
    QSet<QString> recentPaths;
    for (const AppEntry &entry : recent)
        recentPaths.insert(QDir::cleanPath(entry.path));
    QList<AppEntry> others;
    for (const AppEntry &entry : forType)
        if (!recentPaths.contains(QDir::cleanPath(entry.path)))
            others.append(entry);
    QList<Row> rows;
    int number = 0;
    // The counter lives outside the lambda so that numbers run on across the sections: two recent
    // applications get 1 and 2, and the first of the others gets 3. From the tenth on the shortcut
    // is empty. An empty section adds no title.
    const auto section = [&](const QString &title, const QList<AppEntry> &entries) {
        if (entries.isEmpty())
            return;
        rows.append({ title, std::nullopt, {} });
        for (const AppEntry &entry : entries) {
            ++number;
            rows.append({ {}, entry, number <= 9 ? QString::number(number) : QString() });
        }
    };
    section(tr("Recently Used"), recent);
    section(tr("Apps for This File"), others);
    if (rows.isEmpty())
        rows.append({ tr("Type to search for an app"), std::nullopt, {} });
    return rows;
}

QList<AppPickerRows::Row> AppPickerRows::search(const QList<AppEntry> &installed, const QString &query,
                                                const QStringList &recent)
{
    QList<Row> rows;
    for (const AppEntry &entry : AppSearch::search(installed, query, recent, searchLimit))
        rows.append({ {}, entry, {} });
    if (rows.isEmpty())
        rows.append({ tr("No app found"), std::nullopt, {} });
    return rows;
}

QList<AppPickerRows::Row> AppPickerRows::looking()
{
    return { { tr("Looking for Apps…"), std::nullopt, {} } };
}

std::optional<int> AppPickerRows::numbered(const QList<Row> &rows, const QString &typed)
{
    // Applications past the ninth and search results have an empty shortcut, which an empty text
    // would match.
    if (typed.isEmpty())
        return std::nullopt;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].isApp() && rows[i].shortcut == typed)
            return i;
    return std::nullopt;
}

// The step must not be 0, or the loop would never leave a title row. In title, app, app, title,
// app, going down from row 2 skips row 3 and gives 4; going up from row 1 gives none.
std::optional<int> AppPickerRows::next(const QList<Row> &rows, int row, int step)
{
    for (int i = row + step; i >= 0 && i < rows.size(); i += step)
        if (rows[i].isApp())
            return i;
    return std::nullopt;
}
