#pragma once

#include "Config/KeyBindingTable.h"

#include <QAbstractTableModel>

// The rows of the key-bindings editor that the search shows: title, name, kind and keys. Keys shared with another
// command are red with the others' titles as tooltip; keys changed from the defaults are in the accent colour.
class KeyBindingsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Title, Name, Group, Keys, ColumnCount };

    explicit KeyBindingsModel(QObject *parent = nullptr);

    // A new table, filtered again.
    void setTable(KeyBindingTable table);
    void setFilter(const QString &query, bool onlyConflicts);
    const KeyBindingTable &table() const { return m_table; }
    // The table row of a shown row; none outside.
    const KeyBindingTable::Row *shownRow(int row) const;
    // The shown row of a name; -1 when it is not shown.
    int shownIndex(const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    KeyBindingTable m_table;
    QList<int> m_shown;
    QString m_query;
    bool m_onlyConflicts = false;
};
