#pragma once

#include "Tools/FolderSync.h"

#include <QAbstractTableModel>
#include <QSet>

// The folder comparison's rows: a tick for the rows that take part, the path, both sides' size and date, the
// action under the chosen direction and the status. Unticking a row excludes its path.
class CompareFoldersModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Use, Name, Left, Action, Right, Status, ColumnCount };

    explicit CompareFoldersModel(QObject *parent = nullptr);

    void show(const QList<FolderComparison::Entry> &entries, FolderComparison::Direction direction);
    const QList<FolderComparison::Entry> &entries() const { return m_entries; }
    const QSet<QString> &excluded() const { return m_excluded; }
    // Ticks or unticks a row (rows that can't take part stay as they are).
    void toggle(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    void ticksChanged();

private:
    QString describe(const std::optional<FolderComparison::Side> &side) const;

    QList<FolderComparison::Entry> m_entries;
    FolderComparison::Direction m_direction = FolderComparison::Direction::LeftToRight;
    QSet<QString> m_excluded;
};
