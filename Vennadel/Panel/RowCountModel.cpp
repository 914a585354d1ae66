/*
 * Mirrors the row count of another model as a flat list of empty rows. `follow` ties the source's
 * signals to `sync`, which compares the source's count with the one last announced and signals the
 * difference. The stored count is what views get, so it changes between a begin call and its end
 * call.
 */
#include "RowCountModel.h"

#include "FileListModel.h"

RowCountModel::RowCountModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void RowCountModel::follow(QAbstractItemModel *source)
{
    // Entries may be unset, as not every kind of source fills all four; disconnecting those does
    // nothing.
    for (QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_source = source;
    if (source) {
        m_connections[0] = connect(source, &QAbstractItemModel::modelReset, this, &RowCountModel::sync);
        m_connections[1] = connect(source, &QAbstractItemModel::layoutChanged, this, &RowCountModel::sync);
        if (auto *files = qobject_cast<FileListModel *>(source)) {
            // The panel's model says when a change in ranges has ended.
            m_connections[2] = connect(files, &FileListModel::rowsSettled, this, &RowCountModel::sync);
        } else {
            m_connections[2] = connect(source, &QAbstractItemModel::rowsInserted, this, &RowCountModel::sync);
            m_connections[3] = connect(source, &QAbstractItemModel::rowsRemoved, this, &RowCountModel::sync);
        }
    }
    sync();
}

void RowCountModel::sync()
{
    // A source destroyed meanwhile leaves the pointer null and counts as no rows.
    const int rows = m_source ? m_source->rowCount() : 0;
    if (rows == m_rows)
        return;
    if (m_rows == 0 || rows == 0) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (rows > m_rows) {
        // From 10 rows to 13 this inserts rows 10 to 12; from 13 back to 10 the branch below
        // removes 10 to 12.
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

int RowCountModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant RowCountModel::data(const QModelIndex &, int) const
{
    return {};
}
