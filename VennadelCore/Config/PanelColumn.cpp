/*
 * Both name lookups and the full list read panelColumnNames, so a column added there is saved,
 * parsed and listed together, in the table's order.
 */
#include "PanelColumn.h"

QString rawValue(PanelColumn column)
{
    return enumName<PanelColumn>(panelColumnNames, column);
}

std::optional<PanelColumn> panelColumnFromRawValue(const QString &text)
{
    return enumFromName<PanelColumn>(panelColumnNames, text);
}

QList<PanelColumn> allPanelColumns()
{
    QList<PanelColumn> columns;
    for (const EnumName<PanelColumn> &entry : panelColumnNames)
        columns.append(entry.value);
    return columns;
}

QList<PanelColumn> defaultPanelColumns()
{
    return { PanelColumn::Size, PanelColumn::Modified };
}
