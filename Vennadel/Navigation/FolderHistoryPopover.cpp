/*
 * Builds the rows from the stored history, mirrors them one to one in the list widget, and hands a
 * chosen folder to the callback. Typing, toggling a section and probe results all end in update(),
 * which rebuilds rows and items together and then starts the probes that the rebuild asked for.
 * While the rows are built, keep() decides which visits are listed and queues unknown paths;
 * probe() sends that queue to the background and calls update() again if a folder is gone. Row
 * indexes are shared by m_rows and the list, so neither may change alone.
 */
#include "FolderHistoryPopover.h"

#include "FolderHistoryStore.h"
#include "MountedVolumes.h"
#include "PopoverRowDelegate.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Support/FileProbe.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

namespace {

// The parent folder, shortened for the detail column: with the home folder "/home/ann",
// "/home/ann/Docs/x" gives "~/Docs" and "/home/ann/x" gives "~". The slash added to the prefix
// test keeps "/home/anna" from counting as home. A path whose only slash is the first, such as
// "/etc", has the parent "/".
QString parentText(const QString &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    QString parent = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    const QString home = QDir::cleanPath(QDir::homePath());
    if (parent == home)
        parent = QStringLiteral("~");
    else if (parent.startsWith(home + '/'))
        parent = '~' + parent.mid(home.size());
    return NativePath::displayText(parent);
}

QString nameText(const QString &path)
{
    // The text after the last slash of "/" is empty, so the root needs its own name.
    if (path == QLatin1String("/"))
        return QStringLiteral("/");
    return NativePath::displayText(path.mid(path.lastIndexOf('/') + 1));
}

} // namespace

FolderHistoryPopover::FolderHistoryPopover(int limit, QWidget *parent)
    : ListPopover(width, parent)
    , m_limit(std::max(limit, 10))
{
    setAccessibleName(tr("Folder History"));
    field()->setPlaceholderText(tr("Folders"));
    field()->setAccessibleName(tr("Filter folders"));
    list()->setAccessibleName(tr("Visited folders"));
    update(std::nullopt);
}

// The test that the row builder applies to a visit. The network check comes first, so a path on a
// share never enters the probe queue. m_asked also covers probes still running: a rebuild on the
// next keystroke, or the same folder in the other section, does not queue a path twice.
bool FolderHistoryPopover::keep(const FolderHistory::Visit &visit)
{
    if (MountedVolumes::instance()->isOnNetworkShare(visit.path))
        return true;
    const auto known = m_kept.constFind(visit.path);
    if (known != m_kept.cend())
        return *known;
    // Listed until its probe (off the main thread) finds it gone.
    if (!m_asked.contains(visit.path)) {
        m_asked.insert(visit.path);
        m_unasked.append(visit.path);
    }
    return true;
}

void FolderHistoryPopover::probe()
{
    if (m_unasked.isEmpty())
        return;
    // The exchange empties the queue as the worker takes its list, so paths queued during the run
    // wait for the next probe. The paths are probed one after another and reported in one batch.
    Background::run(
        this,
        [paths = std::exchange(m_unasked, {})] {
            QHash<QString, bool> kept;
            for (const QString &path : paths) {
                // The main thread does not wait for it: a slow mount may take its full second.
                const std::optional<FileProbe::Answer> answer = FileProbe::probe(path, 1.0);
                // A probe without an answer in time counts as kept; only a clear "does not exist"
                // drops a folder.
                kept.insert(path, !answer || answer->exists);
            }
            return kept;
        },
        [this](const QHash<QString, bool> &kept) {
            bool dropped = false;
            for (auto it = kept.begin(); it != kept.end(); ++it) {
                m_kept.insert(it.key(), it.value());
                dropped = dropped || !it.value();
            }
            // The folders were already listed on trust, so without a drop the list is right as it
            // stands.
            if (!dropped)
                return;
            // The selection stays on its folder (or its toggle) when it is still listed.
            const int selected = selectedRow();
            const std::optional<FolderHistoryRows::Row> row =
                selected >= 0 && selected < m_rows.size() ? std::optional(m_rows.at(selected)) : std::nullopt;
            // The row was copied because update() replaces m_rows. Dropped folders can make room
            // under the limit for visits not asked about before, so this may start another probe;
            // it ends because a path is queued only once.
            update(row);
        });
}

void FolderHistoryPopover::rebuild()
{
    update(std::nullopt);
}

void FolderHistoryPopover::update(std::optional<FolderHistoryRows::Row> keeping)
{
    const QString query = field()->text();
    m_rows = FolderHistoryRows::build(FolderHistoryStore::history(), m_limit, query, m_expanded,
                                      [this](const FolderHistory::Visit &visit) { return keep(visit); });
    // A lone header carries the message, so m_rows still matches the list and activating that row
    // does nothing.
    if (m_rows.isEmpty())
        m_rows.append({ FolderHistoryRows::Row::Kind::Header,
                        query.isEmpty() ? tr("No folders visited yet") : tr("No folder found"),
                        {},
                        FolderHistoryRows::Section::MostUsed,
                        std::nullopt,
                        0 });
    QListWidget *view = list();
    view->clear();
    const QIcon folderIcon = QIcon::fromTheme("folder", QApplication::style()->standardIcon(QStyle::SP_DirIcon));
    int select = -1;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const FolderHistoryRows::Row &row = m_rows.at(i);
        auto *item = new QListWidgetItem(view);
        switch (row.kind) {
        case FolderHistoryRows::Row::Kind::Header:
            item->setText(row.text);
            item->setData(PopoverRowDelegate::HeaderRole, true);
            item->setFlags(Qt::NoItemFlags);
            break;
        case FolderHistoryRows::Row::Kind::Toggle:
            // Both texts come from the same row: with 25 visits it reads 15 more while collapsed,
            // and "Show Fewer" once the section is in m_expanded.
            item->setText(m_expanded.contains(row.section) ? tr("Show Fewer")
                                                           : tr("Show All (%n more)", nullptr, row.hidden));
            item->setData(PopoverRowDelegate::ToggleRole, true);
            item->setData(Qt::AccessibleTextRole, item->text());
            if (keeping && keeping->kind == row.kind && keeping->section == row.section)
                select = int(i);
            break;
        case FolderHistoryRows::Row::Kind::Folder:
            // The section is compared too, because one folder can be listed under both headings.
            if (keeping && keeping->kind == row.kind && keeping->section == row.section
                && keeping->visit.path == row.visit.path)
                select = int(i);
            item->setText(nameText(row.visit.path));
            item->setIcon(folderIcon);
            item->setData(PopoverRowDelegate::DetailRole, parentText(row.visit.path));
            if (row.section == FolderHistoryRows::Section::MostUsed)
                item->setData(PopoverRowDelegate::CountRole, QString::number(row.visit.count));
            item->setData(PopoverRowDelegate::ShortcutRole, row.shortcut.value_or(QString()));
            item->setData(Qt::AccessibleTextRole, NativePath::displayText(row.visit.path));
            break;
        }
        item->setSizeHint(QSize(width,
                                row.kind == FolderHistoryRows::Row::Kind::Header
                                    ? PopoverRowDelegate::headerHeight(font())
                                    : PopoverRowDelegate::rowHeight(font())));
    }
    // Nothing to keep, or the kept row is gone: the search starts before row 0 and goes forward,
    // past the header.
    if (select < 0)
        select = nextSelectable(-1, 1);
    selectRow(select);
    fitHeight();
    probe();
}

void FolderHistoryPopover::activate(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // A copy, because update() below replaces m_rows while the row is still needed as the one to
    // keep selected.
    const FolderHistoryRows::Row row = m_rows.at(index);
    switch (row.kind) {
    case FolderHistoryRows::Row::Kind::Header:
        return;
    case FolderHistoryRows::Row::Kind::Folder:
        choose(row.visit.path);
        return;
    case FolderHistoryRows::Row::Kind::Toggle:
        if (m_expanded.contains(row.section))
            m_expanded.remove(row.section);
        else
            m_expanded.insert(row.section);
        update(row);
        return;
    }
}

bool FolderHistoryPopover::takeShortcut(const PopoverList::Shortcut &shortcut)
{
    // With text in the filter, a plain key such as "1" belongs to the query; shortcuts with a
    // modifier still work.
    if (shortcut.plain && !field()->text().isEmpty())
        return false;
    for (const FolderHistoryRows::Row &row : std::as_const(m_rows))
        if (row.kind == FolderHistoryRows::Row::Kind::Folder && row.shortcut == shortcut.text) {
            choose(row.visit.path);
            return true;
        }
    return false;
}

void FolderHistoryPopover::choose(const QString &folder)
{
    // Copied before the popover closes, so the call below does not read the member after
    // dismiss().
    const auto chosen = onChoose;
    dismiss();
    if (chosen)
        chosen(folder);
}
