/*
 * Turns compared entries into table cells, working out each answer from the entry, the direction
 * and the set of excluded paths. Ticks are stored the other way round, as the paths the user has
 * unticked, so a new entry needs no record. The view's check box comes in through setData() and
 * the dialog's Space key directly through toggle(), where the set is changed and ticksChanged
 * tells the dialog to count again.
 */
#include "CompareFoldersModel.h"

#include "Base/NativePath.h"
#include "Config/SizeFormat.h"
#include "Support/Localization.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

CompareFoldersModel::CompareFoldersModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// The excluded paths are deliberately not part of the reset: a path the user unticked is still
// remembered after a change of filter or direction, or a new comparison.
void CompareFoldersModel::show(const QList<FolderComparison::Entry> &entries, FolderComparison::Direction direction)
{
    beginResetModel();
    m_entries = entries;
    m_direction = direction;
    endResetModel();
}

void CompareFoldersModel::toggle(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const FolderComparison::Entry &entry = m_entries[row];
    // An entry with nothing to copy in this direction has no tick to change. Without this test
    // Space would silently record its path, which would then count after a change of direction.
    if (FolderComparison::action(entry, m_direction) == FolderComparison::Action::None)
        return;
    if (m_excluded.contains(entry.path))
        m_excluded.remove(entry.path);
    else
        m_excluded.insert(entry.path);
    // The whole row is redrawn because the tick also decides the colour of the arrow in the Action
    // column.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    Q_EMIT ticksChanged();
}

int CompareFoldersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CompareFoldersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// A side that doesn't exist gives an empty cell. One without a size shows a dash in its place,
// followed by the date if there is one.
QString CompareFoldersModel::describe(const std::optional<FolderComparison::Side> &side) const
{
    if (!side)
        return {};
    const QLocale locale = Localization::locale();
    const QString size = side->size ? sizeFormatString(SizeFormat::Short, *side->size, locale) : QStringLiteral("—");
    const QString date = side->modified ? locale.toString(*side->modified, QLocale::ShortFormat) : QString();
    return size + QStringLiteral("   ") + date;
}

QVariant CompareFoldersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    using Status = FolderComparison::Status;
    using Act = FolderComparison::Action;
    const FolderComparison::Entry &entry = m_entries[index.row()];
    const Act action = FolderComparison::action(entry, m_direction);
    const bool included = FolderSync::isIncluded(entry, m_direction, m_excluded);
    const QPalette palette = QApplication::palette();
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    switch (index.column()) {
    case Use:
        if (role == Qt::CheckStateRole)
            return included ? Qt::Checked : Qt::Unchecked;
        return {};
    case Name:
        if (role == Qt::DisplayRole)
            return (entry.isDirectory ? QStringLiteral("📁 ") : QString()) + NativePath::displayText(entry.path);
        return {};
    case Left:
    case Right: {
        const bool left = index.column() == Left;
        if (role == Qt::DisplayRole)
            return describe(left ? entry.left : entry.right);
        // Greys both sides except the newer one. For an entry newer on the left, the left cell
        // keeps the normal text colour and the right one is grey.
        if (role == Qt::ForegroundRole && entry.status != (left ? Status::LeftNewer : Status::RightNewer))
            return secondary;
        return {};
    }
    case Action:
        if (role == Qt::DisplayRole) {
            // The arrows are tested first, so a differing entry that will be copied shows its
            // direction, not "≠". An entry on one side only that isn't copied in this direction
            // shows nothing.
            if (action == Act::CopyToRight)
                return QStringLiteral("→");
            if (action == Act::CopyToLeft)
                return QStringLiteral("←");
            if (entry.status == Status::Same)
                return QStringLiteral("=");
            if (entry.status == Status::Different)
                return QStringLiteral("≠");
            return {};
        }
        if (role == Qt::TextAlignmentRole)
            return Qt::AlignCenter;
        if (role == Qt::ForegroundRole)
            return included ? palette.color(QPalette::Highlight) : secondary;
        if (role == Qt::FontRole) {
            QFont font = QApplication::font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() + 2);
            return font;
        }
        return {};
    // The Status column is handled below. Inside this function the name Status means the
    // comparison's status, which hides the column of the same name, so it can't be a case label
    // here.
    default:
        break;
    }
    if (role == Qt::DisplayRole) {
        switch (entry.status) {
        case Status::LeftOnly:
            return tr("Only left");
        case Status::RightOnly:
            return tr("Only right");
        case Status::LeftNewer:
            return tr("Newer left");
        case Status::RightNewer:
            return tr("Newer right");
        case Status::Different:
            return tr("Different");
        case Status::Same:
            return tr("Same");
        }
    }
    if (role == Qt::ForegroundRole)
        return entry.status == Status::Different ? QColor(0xe0, 0x7b, 0x00) : secondary;
    return {};
}

bool CompareFoldersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != Use || !index.isValid())
        return false;
    const bool ticked = value.toInt() == Qt::Checked;
    // toggle() flips the tick, whatever value was asked for, so a request for the present state
    // must stop here: setting Checked on a ticked row would otherwise untick it.
    if (ticked == FolderSync::isIncluded(m_entries[index.row()], m_direction, m_excluded))
        return false;
    toggle(index.row());
    return true;
}

Qt::ItemFlags CompareFoldersModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == Use) {
        flags |= Qt::ItemIsUserCheckable;
        // Only the check box cell is disabled when there is nothing to copy; the row's other cells
        // stay enabled, so it can still be selected.
        if (FolderComparison::action(m_entries[index.row()], m_direction) == FolderComparison::Action::None)
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

QVariant CompareFoldersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Name");
    case Left:
        return tr("Left");
    case Right:
        return tr("Right");
    case Status:
        return tr("Status");
    // The tick and arrow columns are narrow and go without a title.
    default:
        return {};
    }
}
