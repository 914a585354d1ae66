/*
 * Answers the view cell by cell, working out each row's verdict on demand from the row and the
 * typed checksum instead of storing it. A whole new list goes through setRows(), which resets the
 * view, and a single row is altered in place through change(). The typed checksum is kept when the
 * rows are replaced, so new rows are compared with it at once.
 */
#include "ChecksumTableModel.h"

#include "Base/NativePath.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QPalette>

ChecksumTableModel::ChecksumTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ChecksumTableModel::setRows(QList<ChecksumTable::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ChecksumTableModel::setTyped(const std::optional<QString> &typed)
{
    m_typed = typed;
    // Only the Status cells are redrawn, since the typed checksum affects no other column. An
    // empty table has no last row to name, so it emits nothing.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, Status), index(int(m_rows.size()) - 1, Status));
}

int ChecksumTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChecksumTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChecksumTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ChecksumTable::Row &row = m_rows[index.row()];
    using State = ChecksumTable::State;
    const State state = ChecksumTable::state(row, m_typed);
    switch (index.column()) {
    case Name:
        if (role == Qt::DisplayRole)
            return NativePath::displayText(row.path);
        if (role == Qt::ToolTipRole)
            return NativePath::displayText(row.file);
        return {};
    case Sum:
        if (role == Qt::FontRole)
            return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (role == Qt::DisplayRole) {
            // A finished checksum takes precedence over progress. The fraction is cut, not
            // rounded: 0.456 shows as 45% and 0.999 as 99%.
            if (row.checksum)
                return *row.checksum;
            if (row.progress)
                return tr("Computing… %1%").arg(int(*row.progress * 100));
            return {};
        }
        if (role == Qt::ForegroundRole && !row.checksum)
            return QApplication::palette().color(QPalette::PlaceholderText);
        return {};
    default:
        break;
    }
    if (role == Qt::DisplayRole) {
        // A state not listed here leaves the cell blank, and the colour switch below gives it no
        // colour of its own.
        switch (state) {
        case State::Unreadable:
            return tr("Can't be read");
        case State::Refused:
            return tr("Not a file in the folder");
        case State::Matches:
            return QStringLiteral("✓ ") + tr("Matches");
        case State::Differs:
            return QStringLiteral("✗ ") + tr("Different");
        default:
            return {};
        }
    }
    if (role == Qt::ForegroundRole) {
        switch (state) {
        case State::Unreadable:
        case State::Refused:
            return QColor(0xe0, 0x7b, 0x00);
        case State::Matches:
            return QColor(0x2e, 0xa0, 0x43);
        case State::Differs:
            return QColor(Qt::red);
        default:
            return {};
        }
    }
    return {};
}

QVariant ChecksumTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Name");
    case Sum:
        return tr("Checksum");
    default:
        return tr("Status");
    }
}
