#pragma once

#include "FolderHistoryRows.h"
#include "ListPopover.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

// The folder-history popover of a file panel: the most used and the recent folders, filtered as the user types,
// with shortcuts; choosing a folder hands it to `onChoose` after the popover closed. Folders on network volumes
// are listed without touching them; every other folder is probed once per popover, off the main thread, and is
// listed until its probe finds it gone.
class FolderHistoryPopover : public ListPopover
{
    Q_OBJECT

public:
    static constexpr int width = 420;

    FolderHistoryPopover(int limit, QWidget *parent);

    std::function<void(const QString &folder)> onChoose;

    const QList<FolderHistoryRows::Row> &rows() const { return m_rows; }

protected:
    void rebuild() override;
    void activate(int row) override;
    bool takeShortcut(const PopoverList::Shortcut &shortcut) override;

private:
    void update(std::optional<FolderHistoryRows::Row> keeping);
    bool keep(const FolderHistory::Visit &visit);
    // Probes the folders listed but not yet asked about, and lists the rows again without those found gone.
    void probe();
    void choose(const QString &folder);

    int m_limit;
    QSet<FolderHistoryRows::Section> m_expanded;
    QList<FolderHistoryRows::Row> m_rows;
    QHash<QString, bool> m_kept;
    QSet<QString> m_asked;
    QStringList m_unasked;
};
