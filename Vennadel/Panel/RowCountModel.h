#pragma once

#include <QAbstractListModel>
#include <QPointer>

// The rows of a table for its vertical header: as many as the table's model has, without their contents. A header
// keeps an entry for each row and moves all that follow at every insertion or removal, so a model that signals a
// change in many ranges would cost the header one pass over its rows per range. This model follows the table's
// model with one change of its own count when the model's rows have settled (`sync`), and the header watches it
// instead. Main thread only.
class RowCountModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RowCountModel(QObject *parent = nullptr);

    // Follows `source` from now on (none: no rows).
    void follow(QAbstractItemModel *source);
    // Takes the source's row count now: one insertion or removal at the end, or a reset when there were none.
    void sync();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QPointer<QAbstractItemModel> m_source;
    QMetaObject::Connection m_connections[4];
    int m_rows = 0;
};
