#include "PanelTools.h"

#include "BatchRenameDialog.h"
#include "Operations/FileRelocation.h"
#include "Operations/UndoableOperation.h"
#include "Panel/Archives/ArchiveTransfers.h"
#include "Panel/FilePanelTile.h"
#include "Base/Background.h"
#include "Support/Localization.h"
#include "Tiles/TileHost.h"
#include "Transfers/PanelQuestions.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Shows `text` in the panel's footer for two seconds, unless another text replaced it by then.
void showNote(FilePanelTile *panel, const QString &text)
{
    panel->setProgressText(text);
    QPointer<FilePanelTile> guarded(panel);
    QTimer::singleShot(2000, panel, [guarded, text] {
        if (guarded && guarded->progressText() == text)
            guarded->setProgressText(std::nullopt);
    });
}

} // namespace

FilePanelTile *PanelTools::install(FilePanelTile *panel)
{
    std::function<bool(Command)> installed = panel->installedCommands;
    panel->installedCommands = [panel, installed](Command command) {
        switch (command) {
        case Command::BatchRename:
            showBatchRename(panel);
            return true;
        default:
            return installed && installed(command);
        }
    };
    return panel;
}

QString PanelTools::failureLines(const QList<ItemFailure> &failures, bool markMore)
{
    QStringList lines;
    for (qsizetype i = 0; i < failures.size() && i < 8; ++i)
        lines.append(lastComponent(failures[i].url) + QStringLiteral(": ") + failures[i].message);
    if (markMore && failures.size() > 8)
        lines.append(QStringLiteral("…"));
    return lines.join(u'\n');
}

void PanelTools::showBatchRename(FilePanelTile *panel)
{
    if (ArchiveTransfers::refuseInArchive(panel))
        return;
    const FileItems chosen = panel->selectedItems();
    QWidget *window = panel->window();
    if (chosen.isEmpty() || !window) {
        QApplication::beep();
        return;
    }
    QList<BatchRenameForm::Item> items;
    for (const FileItem &item : chosen)
        items.append({ item.path, item.modified });
    auto *dialog = new BatchRenameDialog(items, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FilePanelTile> guarded(panel);
    dialog->onFinish = [guarded](const std::optional<QList<ItemPlacement>> &placements) {
        if (!guarded)
            return;
        guarded->focus();
        if (placements && !placements->isEmpty())
            batchRename(guarded, *placements);
    };
    dialog->open();
}

void PanelTools::batchRename(FilePanelTile *panel, const QList<ItemPlacement> &placements)
{
    QPointer<FilePanelTile> guarded(panel);
    Background::run(
        panel, [placements] { return FileRelocation::relocate(placements); },
        [guarded](FileRelocation::Result result) {
            FilePanelTile *panel = guarded;
            if (!panel || panel->isClosed())
                return;
            if (!result.done.isEmpty()) {
                if (TileHost *host = panel->host())
                    host->registerUndo(UndoableOperation::rename(result.done));
            }
            QSet<QString> renamed;
            for (const ItemPlacement &placement : std::as_const(result.done)) {
                panel->renameSearchResult(placement.source, placement.target);
                renamed.insert(placement.target);
            }
            const std::optional<QString> first =
                result.done.isEmpty() ? std::nullopt : std::optional(lastComponent(result.done.first().target));
            panel->load(first, [guarded, renamed] {
                if (guarded)
                    guarded->setMarks(renamed);
            });
            showNote(panel, tr("%1 items renamed").arg(Localization::locale().toString(qsizetype(result.done.size()))));
            if (!result.failures.isEmpty())
                PanelQuestions::showMessage(
                    panel,
                    tr("%1 items couldn't be renamed.")
                        .arg(Localization::locale().toString(qsizetype(result.failures.size()))),
                    failureLines(result.failures, false));
        });
}
