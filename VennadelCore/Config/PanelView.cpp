/*
 * Converts view modes to and from their saved names and decides whether a listing gets thumbnails;
 * the automatic mode judges files by extension alone, without opening them.
 */
#include "PanelView.h"

#include <QHash>
#include <QMimeDatabase>

QString rawValue(PanelView view)
{
    return enumName<PanelView>(panelViewNames, view);
}

std::optional<PanelView> panelViewFromRawValue(const QString &text)
{
    return enumFromName<PanelView>(panelViewNames, text);
}

bool panelViewShowsThumbnails(PanelView view, const QStringList &fileNames)
{
    switch (view) {
    case PanelView::Detailed:
    case PanelView::Brief:
        return false;
    case PanelView::Thumbnails:
        return true;
    case PanelView::Automatic:
        break;
    }
    const QMimeDatabase database;
    // Keeps one MIME lookup per distinct extension, so a folder of 5000 “.jpg” files costs a
    // single lookup.
    QHash<QString, bool> visualByExtension;
    qsizetype visual = 0;
    for (const QString &name : fileNames) {
        const qsizetype dot = name.lastIndexOf(u'.');
        // Names without a dot, or with only a leading one such as “.png”, have no extension here
        // but still count in the total.
        if (dot <= 0)
            continue;
        const QString extension = name.mid(dot + 1).toLower();
        auto found = visualByExtension.find(extension);
        if (found == visualByExtension.end()) {
            const QMimeType type =
                database.mimeTypeForFile(QStringLiteral("x.") + extension, QMimeDatabase::MatchExtension);
            bool isVisual = false;
            for (const QString &candidate : QStringList { type.name() } + type.allAncestors()) {
                if (candidate.startsWith(QLatin1String("image/")) || candidate.startsWith(QLatin1String("video/")))
                    isVisual = true;
            }
            found = visualByExtension.insert(extension, isVisual);
        }
        if (*found)
            ++visual;
    }
    // 4 of 8 passes, 4 of 9 fails (8 < 9) and 3 of 3 fails; doubling avoids the rounding of an
    // integer half.
    return visual >= 4 && visual * 2 >= fileNames.size();
}
