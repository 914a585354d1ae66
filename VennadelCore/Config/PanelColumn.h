#pragma once

#include "Base/EnumNames.h"

#include <QList>
#include <QString>

#include <optional>

// An optional column of a file panel (the name column is always there). Saved by its raw name.
enum class PanelColumn { Kind, Size, Modified, Created, Permissions, Tags };

// In the fixed order of the columns.
inline constexpr EnumName<PanelColumn> panelColumnNames[] = {
    { PanelColumn::Kind, "kind" },         { PanelColumn::Size, "size" },
    { PanelColumn::Modified, "modified" }, { PanelColumn::Created, "created" },
    { PanelColumn::Permissions, "permissions" }, { PanelColumn::Tags, "tags" },
};

QString rawValue(PanelColumn column);
std::optional<PanelColumn> panelColumnFromRawValue(const QString &text);

// Every column in its fixed order: kind, size, modified, created, permissions, tags.
QList<PanelColumn> allPanelColumns();
// The columns of a new configuration: size, modified.
QList<PanelColumn> defaultPanelColumns();
