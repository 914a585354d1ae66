/*
 * Turns a list of original names and the latest preview into a two-column table. The names fix the
 * rows for the life of the model; show() swaps the preview, and data() looks a row up in it by its
 * index in the names.
 */
#include "BatchRenamePreviewModel.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

BatchRenamePreviewModel::BatchRenamePreviewModel(QStringList names, QObject *parent)
    : QAbstractTableModel(parent)
    , m_names(std::move(names))
{
}

void BatchRenamePreviewModel::show(const BatchRenameForm::Preview &preview)
{
    m_preview = preview;
    // Only the New column depends on the preview. Announcing changed data instead of a reset keeps
    // the selection and scroll position. Without names the last row would be -1, an invalid index.
    if (!m_names.isEmpty())
        Q_EMIT dataChanged(index(0, New), index(int(m_names.size()) - 1, New));
}

int BatchRenamePreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

int BatchRenamePreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BatchRenamePreviewModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row >= m_names.size())
        return {};
    // A preview shorter than the list, such as an empty one, gives no name and so the dash.
    const std::optional<QString> name = row < m_preview.names.size() ? m_preview.names[row] : std::nullopt;
    const auto problem = m_preview.problems.constFind(row);
    const bool hasProblem = problem != m_preview.problems.cend();
    const QPalette palette = QApplication::palette();
    if (index.column() == Old) {
        if (role == Qt::DisplayRole)
            return m_names[row];
        if (role == Qt::ForegroundRole)
            return palette.color(QPalette::Disabled, QPalette::Text);
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return name ? *name : QStringLiteral("—");
    case Qt::ForegroundRole:
        // Red wins over dimming when an unchanged name also has a problem.
        if (hasProblem)
            return QColor(Qt::red);
        if (name && *name == m_names[row])
            return palette.color(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::ToolTipRole:
        return hasProblem ? QVariant(BatchRenameForm::problemText(*problem)) : QVariant();
    default:
        return {};
    }
}

QVariant BatchRenamePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == Old ? tr("Original") : tr("New Name");
}
