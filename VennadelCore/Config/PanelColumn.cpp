#include "PanelColumn.h"

QString rawValue(PanelColumn column)
{
    switch (column) {
    case PanelColumn::Kind:
        return QStringLiteral("kind");
    case PanelColumn::Size:
        return QStringLiteral("size");
    case PanelColumn::Modified:
        return QStringLiteral("modified");
    case PanelColumn::Created:
        return QStringLiteral("created");
    case PanelColumn::Permissions:
        return QStringLiteral("permissions");
    case PanelColumn::Tags:
        return QStringLiteral("tags");
    }
    return QStringLiteral("size");
}

std::optional<PanelColumn> panelColumnFromRawValue(const QString &text)
{
    for (PanelColumn column : allPanelColumns()) {
        if (rawValue(column) == text)
            return column;
    }
    return std::nullopt;
}

QList<PanelColumn> allPanelColumns()
{
    return { PanelColumn::Kind,    PanelColumn::Size,        PanelColumn::Modified,
             PanelColumn::Created, PanelColumn::Permissions, PanelColumn::Tags };
}

QList<PanelColumn> defaultPanelColumns()
{
    return { PanelColumn::Size, PanelColumn::Modified };
}
