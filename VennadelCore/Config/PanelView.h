#pragma once

#include "Base/EnumNames.h"

#include <QString>
#include <QStringList>

#include <optional>

// A file panel's view mode, saved per panel by its raw name.
enum class PanelView { Automatic, Detailed, Brief, Thumbnails };

inline constexpr EnumName<PanelView> panelViewNames[] = {
    { PanelView::Automatic, "automatic" },
    { PanelView::Detailed, "detailed" },
    { PanelView::Brief, "brief" },
    { PanelView::Thumbnails, "thumbnails" },
};

QString rawValue(PanelView view);
std::optional<PanelView> panelViewFromRawValue(const QString &text);

// Whether the panel shows thumbnails for a listing whose files (folders left out) have `fileNames`:
// never for detailed and brief, always for thumbnails; for automatic when at least 4 of the files are pictures
// or movies by their name extension and they make up at least half of the files.
bool panelViewShowsThumbnails(PanelView view, const QStringList &fileNames);
