/*
 * Shows a filtered view of a KeyBindingTable. m_shown lists the table's row numbers that pass the
 * current query and conflict filter, and every lookup goes from the view's row through that list
 * to the table. setTable() and setFilter() each recompute the list inside a model reset, so views
 * drop their selection and callers have to restore it by name.
 */
#include "KeyBindingsModel.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>

KeyBindingsModel::KeyBindingsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void KeyBindingsModel::setTable(KeyBindingTable table)
{
    beginResetModel();
    m_table = std::move(table);
    // The old numbers in m_shown refer to the replaced table, so the list is recomputed before the
    // reset ends.
    m_shown = m_table.filtered(m_query, m_onlyConflicts);
    endResetModel();
}

void KeyBindingsModel::setFilter(const QString &query, bool onlyConflicts)
{
    beginResetModel();
    m_query = query;
    m_onlyConflicts = onlyConflicts;
    m_shown = m_table.filtered(m_query, m_onlyConflicts);
    endResetModel();
}

// If m_shown is {4, 9}, row 1 yields table row 9. The pointer leads into m_table and must not be
// kept across setTable().
const KeyBindingTable::Row *KeyBindingsModel::shownRow(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return nullptr;
    return &m_table.rows()[m_shown[row]];
}

int KeyBindingsModel::shownIndex(const QString &name) const
{
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        if (m_table.rows()[m_shown[i]].name == name)
            return int(i);
    }
    return -1;
}

int KeyBindingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int KeyBindingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KeyBindingsModel::data(const QModelIndex &index, int role) const
{
    const KeyBindingTable::Row *row = shownRow(index.row());
    if (!row)
        return {};
    const bool conflicting = m_table.isConflicting(row->name);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Title: return row->title;
        case Name: return row->name;
        case Group: return KeyBindingTable::groupTitle(row->group);
        case Keys: return m_table.shownKeys(*row);
        }
        return {};
    case Qt::ForegroundRole:
        // A conflict is tested before a change, so keys that are both changed and shared appear
        // red. An empty value leaves the view's normal colour.
        if (index.column() == Keys) {
            if (conflicting)
                return QColor(0xdc, 0x26, 0x26);
            if (row->isChanged())
                return QApplication::palette().color(QPalette::Link);
            return {};
        }
        if (index.column() != Title) {
            QColor secondary = QApplication::palette().color(QPalette::Text);
            // The name and kind columns use the text colour at 60 percent opacity, which follows
            // the palette in light and dark themes.
            secondary.setAlphaF(0.6);
            return secondary;
        }
        return {};
    case Qt::FontRole:
        if (index.column() == Name) {
            QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            fixed.setPointSizeF(QApplication::font().pointSizeF() * 0.85);
            return fixed;
        }
        if (index.column() == Keys) {
            QFont medium = QApplication::font();
            medium.setWeight(QFont::Medium);
            return medium;
        }
        return {};
    case Qt::ToolTipRole:
        if (index.column() == Keys && conflicting)
            return tr("Also the key of: %1").arg(m_table.conflictTitles(*row));
        return {};
    // Colour and tooltip do not reach a screen reader by themselves, so the conflict is spelled
    // out here together with the keys. Other cells return nothing.
    case Qt::AccessibleTextRole:
        if (index.column() == Keys && conflicting)
            return tr("%1, also the key of: %2").arg(m_table.shownKeys(*row), m_table.conflictTitles(*row));
        return {};
    default: return {};
    }
}

QVariant KeyBindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Title: return tr("Command");
    case Name: return tr("Setting");
    case Group: return tr("Kind");
    case Keys: return tr("Keys");
    }
    return {};
}
