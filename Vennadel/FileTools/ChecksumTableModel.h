#pragma once

#include "Tools/ChecksumTable.h"

#include <QAbstractTableModel>

// The checksum sheet's rows: each file's path, its checksum (or how far it is hashed) and whether it matches.
class ChecksumTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Sum, Status, ColumnCount };

    explicit ChecksumTableModel(QObject *parent = nullptr);

    const QList<ChecksumTable::Row> &rows() const { return m_rows; }
    void setRows(QList<ChecksumTable::Row> rows);
    // Changes one row and redraws it.
    template<typename Change> void change(int row, Change change)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        change(m_rows[row]);
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    void setTyped(const std::optional<QString> &typed);
    const std::optional<QString> &typed() const { return m_typed; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ChecksumTable::Row> m_rows;
    std::optional<QString> m_typed;
};
