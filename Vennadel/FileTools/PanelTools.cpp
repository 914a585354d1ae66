/*
 * Adds the file tools to a panel: batch renaming, checksums, attributes, file comparison and the
 * space map. install() puts a handler in front of the panel's command hook, and each command
 * starts by checking the panel and its selection. Most then open a window-modal dialog that
 * reports back through a callback, and slow file work goes through Background::run(), whose second
 * function picks up the result. The panel can go away while a dialog or a task is running, so
 * callbacks hold it in a QPointer and test that before using it.
 */
#include "PanelTools.h"

#include "AttributesDialog.h"
#include "Base/Background.h"
#include "Base/NativePath.h"
#include "BatchRenameDialog.h"
#include "ChecksumDialog.h"
#include "FileDiffDialog.h"
#include "Operations/FileRelocation.h"
#include "Operations/UndoableOperation.h"
#include "Panel/Archives/ArchiveTransfers.h"
#include "Panel/FileListModel.h"
#include "Panel/FilePanelTile.h"
#include "SpaceMapDialog.h"
#include "Support/Localization.h"
#include "Tiles/TileHost.h"
#include "Tools/AttributeEditor.h"
#include "Transfers/PanelQuestions.h"

#include <QApplication>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

#include <cerrno>
#include <unistd.h>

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
    // With the panel as context object the timer is dropped when the panel is destroyed. The text
    // is compared because a newer note must not be removed by an older timer.
    QTimer::singleShot(2000, panel, [guarded, text] {
        if (guarded && guarded->progressText() == text)
            guarded->setProgressText(std::nullopt);
    });
}

} // namespace

// Chains onto the commands already installed and returns the same panel. The commands listed here
// count as handled even when the tool only beeps or refuses; others go to the earlier handler, or
// give false if there was none.
FilePanelTile *PanelTools::install(FilePanelTile *panel)
{
    // Copied before the member is replaced. If the new handler looked up the member when called,
    // it would call itself without end.
    std::function<bool(Command)> installed = panel->installedCommands;
    panel->installedCommands = [panel, installed](Command command) {
        switch (command) {
        case Command::BatchRename:
            showBatchRename(panel);
            return true;
        case Command::Checksums:
            showChecksums(panel);
            return true;
        case Command::Attributes:
            showAttributes(panel);
            return true;
        case Command::CompareFiles:
            compareFiles(panel);
            return true;
        case Command::SpaceMap:
            showSpaceMap(panel);
            return true;
        default:
            return installed && installed(command);
        }
    };
    return panel;
}

// Lists at most eight failures, one per line, as file name and message. With markMore, 10 failures
// give eight lines and a closing “…”; with exactly eight there is no “…”.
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
    // Focus goes back to the panel however the dialog ended; renaming starts only when there are
    // placements to carry out.
    dialog->onFinish = [guarded](const std::optional<QList<ItemPlacement>> &placements) {
        if (!guarded)
            return;
        guarded->focus();
        if (placements && !placements->isEmpty())
            batchRename(guarded, *placements);
    };
    dialog->open();
}

// Renames in the background and then brings undo, search results, listing and marks in line with
// what was really done. A run can succeed in part: of five placements, three may be done and two
// fail, which gives an undo step for three and a message about two.
void PanelTools::batchRename(FilePanelTile *panel, const QList<ItemPlacement> &placements)
{
    QPointer<FilePanelTile> guarded(panel);
    Background::run(
        panel, [placements] { return FileRelocation::relocate(placements); },
        [guarded](FileRelocation::Result result) {
            FilePanelTile *panel = guarded;
            if (!panel || panel->isClosed())
                return;
            // Only completed renames can be undone, and a run without any registers no step.
            if (!result.done.isEmpty()) {
                if (TileHost *host = panel->host())
                    host->registerUndo(UndoableOperation::rename(result.done));
            }
            // Holds full target paths for the marks, while load() below is given just the last
            // component of the first one.
            QSet<QString> renamed;
            for (const ItemPlacement &placement : std::as_const(result.done)) {
                panel->renameSearchResult(placement.source, placement.target);
                renamed.insert(placement.target);
            }
            const std::optional<QString> first =
                result.done.isEmpty() ? std::nullopt : std::optional(lastComponent(result.done.first().target));
            // The marks are set from the callback given to load(). It checks the panel again, as
            // the panel may be gone by the time it runs.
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

void PanelTools::showSpaceMap(FilePanelTile *panel)
{
    if (ArchiveTransfers::refuseInArchive(panel))
        return;
    QWidget *window = panel->window();
    if (!window) {
        QApplication::beep();
        return;
    }
    const FileItems chosen = panel->selectedItems();
    // A single selected folder is mapped itself. With a file, several items or nothing selected,
    // it is the folder the panel shows.
    const QString folder =
        chosen.size() == 1 && chosen.first().isDirectory ? chosen.first().path : panel->directory();
    auto *dialog = new SpaceMapDialog(folder, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FilePanelTile> guarded(panel);
    dialog->onFinish = [guarded](const std::optional<QString> &path) {
        if (!guarded || guarded->isClosed())
            return;
        guarded->focus();
        if (!path)
            return;
        // The root has no parent to open and no name to select, so it is opened directly.
        if (*path == QStringLiteral("/")) {
            guarded->navigate(*path);
            return;
        }
        // Opens the parent folder and passes on the item's name: /a/b gives /a and b. For /a the
        // slash is at 0 and left(0) would be empty, hence the explicit root.
        const qsizetype slash = path->lastIndexOf(u'/');
        guarded->navigate(slash > 0 ? path->left(slash) : QStringLiteral("/"), path->mid(slash + 1));
    };
    dialog->open();
}

// Opens the dialog in one of two forms: for the selected items, or for verifying the lines of a
// checksum file. The second needs a single file that algorithmOfChecksumFile() recognises and
// whose content can be parsed; anything else falls back to the first.
void PanelTools::showChecksums(FilePanelTile *panel)
{
    if (ArchiveTransfers::refuseInArchive(panel))
        return;
    const FileItems chosen = panel->selectedItems();
    if (chosen.isEmpty() || !panel->window()) {
        QApplication::beep();
        return;
    }
    QStringList items;
    for (const FileItem &item : chosen)
        items.append(item.path);
    const QString folder = panel->directory();
    QPointer<FilePanelTile> guarded(panel);
    // Shared by both forms, so the dialog deletes itself and returns the focus whichever way it
    // was made. It is copied into the background callback, which may open the dialog later.
    auto open = [guarded](ChecksumDialog *dialog) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->onClose = [guarded] {
            if (guarded)
                guarded->focus();
        };
        dialog->open();
    };
    // Folders and selections of several items are never taken for a checksum file.
    const std::optional<Checksum::Algorithm> algorithm =
        chosen.size() == 1 && !chosen.first().isDirectory ? Checksum::algorithmOfChecksumFile(chosen.first().path)
                                                          : std::nullopt;
    if (!algorithm) {
        open(new ChecksumDialog(items, folder, panel->window()));
        return;
    }
    // A checksum file is verified when it reads as text with at least one line of checksums.
    struct Read
    {
        QList<Checksum::Line> lines;
    };
    Background::run(
        panel,
        [path = items.first()] {
            Read read;
            // Opened without blocking and only as a regular file: a FIFO with a checksum file's name never stalls.
            const qsizetype slash = path.lastIndexOf(u'/');
            Result<FileDescriptor> file = Checksum::openInFolder(slash > 0 ? path.left(slash) : QStringLiteral("/"),
                                                                 path.mid(slash + 1));
            // Each early return leaves the lines empty, which the callback treats as an ordinary
            // file. A failed read is therefore not reported here.
            if (!file)
                return read;
            constexpr qsizetype limit = 64 * 1024 * 1024;
            QByteArray bytes;
            char buffer[65536];
            for (;;) {
                const ssize_t got = ::read(file->get(), buffer, sizeof buffer);
                // A read interrupted by a signal has failed without reaching the end, so it is
                // tried again.
                if (got < 0 && errno == EINTR)
                    continue;
                // Tested before appending, so the buffer never grows beyond 64 MiB. A file of
                // exactly that size still passes, as its last read returns 0. A larger one is
                // given up as a whole, not verified in part.
                if (got < 0 || bytes.size() + got > limit)
                    return read;
                if (got == 0)
                    break;
                bytes.append(buffer, got);
            }
            // Decoded only to find out whether the bytes are valid UTF-8; the text is thrown away
            // and parse() works on the raw bytes.
            QStringDecoder utf8(QStringDecoder::Utf8);
            (void)utf8.decode(bytes);
            if (!utf8.hasError())
                read.lines = Checksum::parse(bytes);
            return read;
        },
        [guarded, items, folder, algorithm, open](Read read) {
            // Reading took time, so the panel may have been closed or have lost the window that
            // the dialog needs as its parent.
            if (!guarded || guarded->isClosed() || !guarded->window())
                return;
            if (read.lines.isEmpty())
                open(new ChecksumDialog(items, folder, guarded->window()));
            else
                open(new ChecksumDialog(items.first(), *algorithm, read.lines, guarded->window()));
        });
}

// Reads the attributes of all selected items before the dialog opens, then passes the chosen
// change to applyAttributes().
void PanelTools::showAttributes(FilePanelTile *panel)
{
    if (ArchiveTransfers::refuseInArchive(panel))
        return;
    const FileItems chosen = panel->selectedItems();
    if (chosen.isEmpty() || !panel->window()) {
        QApplication::beep();
        return;
    }
    QStringList paths;
    for (const FileItem &item : chosen)
        paths.append(item.path);
    struct Read
    {
        QList<FileAttributes> attributes;
        std::optional<Error> error;
        QList<AttributeForm::Account> users;
        QList<AttributeForm::Account> groups;
    };
    QPointer<FilePanelTile> guarded(panel);
    Background::run(
        panel,
        [paths] {
            Read read;
            for (const QString &path : paths) {
                Result<FileAttributes> attributes = FileAttributes::read(path);
                // One unreadable item ends the whole attempt: the dialog is given the attributes
                // of every path, so the error is shown in its place.
                if (!attributes) {
                    read.error = attributes.error();
                    return read;
                }
                read.attributes.append(*attributes);
            }
            // Fetched along with the attributes, so that listing the accounts doesn't hold up the
            // interface either.
            read.users = AttributeForm::users();
            read.groups = AttributeForm::groups();
            return read;
        },
        [guarded, paths](Read read) {
            if (!guarded || guarded->isClosed() || !guarded->window())
                return;
            if (read.error) {
                PanelQuestions::showError(guarded, *read.error);
                return;
            }
            auto *dialog = new AttributesDialog(paths, read.attributes, read.users, read.groups, guarded->window());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->onFinish = [guarded, paths](const std::optional<AttributeChange> &change, bool recursive) {
                if (!guarded)
                    return;
                guarded->focus();
                if (!change || change->isEmpty())
                    return;
                // The paths were captured when the dialog was made, so clearing the marks right
                // after starting doesn't affect which items are changed.
                applyAttributes(guarded, *change, paths, recursive);
                guarded->setMarks({});
            };
            dialog->open();
        });
}

// Shows a note in the panel while the change runs in the background, then reloads and lists what
// failed.
void PanelTools::applyAttributes(FilePanelTile *panel, const AttributeChange &change, const QStringList &paths,
                                 bool recursive)
{
    const QString note = tr("Changing the attributes…");
    panel->setProgressText(note);
    QPointer<FilePanelTile> guarded(panel);
    Background::run(
        panel, [change, paths, recursive] { return AttributeEditor::apply(change, paths, recursive); },
        [guarded, note](QList<AttributeEditor::Failure> failures) {
            FilePanelTile *panel = guarded;
            if (!panel || panel->isClosed())
                return;
            // Cleared only if it is still this note; another text may have replaced it while the
            // work ran.
            if (panel->progressText() == note)
                panel->setProgressText(std::nullopt);
            // Reloaded even after failures, since other items may have been changed all the same.
            panel->reloadAfterChange();
            if (failures.isEmpty())
                return;
            // Converted to ItemFailure so that failureLines() can serve renaming and attributes
            // alike.
            QList<ItemFailure> lines;
            for (const AttributeEditor::Failure &failure : std::as_const(failures))
                lines.append({ failure.path, failure.message });
            PanelQuestions::showMessage(
                panel,
                tr("%1 items couldn't be changed.").arg(Localization::locale().toString(qsizetype(failures.size()))),
                failureLines(lines, true));
        });
}

// Takes its two files either from this panel alone or from this panel and another one. In the
// second case this panel's file is the left side and the other panel's the right.
void PanelTools::compareFiles(FilePanelTile *panel)
{
    if (ArchiveTransfers::refuseInArchive(panel) || !panel->window())
        return;
    QStringList files;
    for (const FileItem &item : panel->selectedItems()) {
        if (!item.isDirectory)
            files.append(item.path);
    }
    std::optional<std::pair<QString, QString>> pair;
    // Both counts matter: two marked items of which one is a folder leave a single file, which is
    // then paired with the other panel's. Three files match neither branch and end in the message.
    if (panel->marked().size() == 2 && files.size() == 2) {
        pair = std::pair(files[0], files[1]);
    } else if (files.size() == 1) {
        TileHost *host = panel->host();
        FilePanelTile *other = host ? host->previousFilePanel(panel->id()) : nullptr;
        // A panel showing an archive is passed over. An item that is missing or a folder leaves
        // the pair unset, so the message below explains what to choose.
        const FileItem *item = other && !other->archive() ? other->model()->item(other->cursorRow()) : nullptr;
        if (item && !item->isDirectory)
            pair = std::pair(files[0], item->path);
    }
    if (!pair) {
        PanelQuestions::showMessage(panel, tr("Choose two files to compare."),
                                    tr("Mark two files in a panel, or put the cursor on a file in each of two panels."));
        return;
    }
    auto *dialog = new FileDiffDialog(pair->first, pair->second, panel->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FilePanelTile> guarded(panel);
    dialog->onClose = [guarded] {
        if (guarded)
            guarded->focus();
    };
    dialog->open();
}
