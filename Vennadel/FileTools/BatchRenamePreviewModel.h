#pragma once

#include "Tools/BatchRenameForm.h"

#include <QAbstractTableModel>

// The batch rename sheet's preview: each item's name and its new name, a problem's row in red with the problem
// as its tool tip, an unchanged name dimmed and a missing one as "—".
class BatchRenamePreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Old, New, ColumnCount };

    BatchRenamePreviewModel(QStringList names, QObject *parent = nullptr);

    void show(const BatchRenameForm::Preview &preview);
    const BatchRenameForm::Preview &preview() const { return m_preview; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_names;
    BatchRenameForm::Preview m_preview;
};
