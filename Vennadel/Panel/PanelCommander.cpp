/*
 * Carries out the file commands of one panel: copying, moving, trashing, deleting, renaming,
 * creating, opening, viewing and editing. perform() picks the method, which reads the selection or
 * the cursor item and copies what it needs. Copies, moves and permanent deletions become jobs in
 * the host's transfer queue; the other slow work is a lambda that works on copied values and
 * returns an Outcome, followed by a second lambda that touches the panel. That second part shows
 * errors, registers the undo and reloads the panel with the cursor on a chosen name. Since the
 * panel can close at any point in between, callbacks hold it or the commander through a QPointer
 * and check it first.
 */
#include "PanelCommander.h"

#include "SearchListing.h"

#include "Transfers/ConflictDialog.h"

#include "Base/Background.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Config/KeyStroke.h"
#include "Config/TileAction.h"
#include "Desktop/AppLocator.h"
#include "Desktop/ItemOpener.h"
#include "FileGridView.h"
#include "FileListModel.h"
#include "FilePanelTile.h"
#include "Files/ArchiveLocation.h"
#include "FileTableView.h"
#include "InlineRename.h"
#include "Operations/FileIdentity.h"
#include "Operations/TransferQueue.h"
#include "Operations/Volumes.h"
#include "Panel/Archives/ArchiveExtraction.h"
#include "Panel/Archives/ArchiveTransfers.h"
#include "Transfers/PanelQuestions.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>

#include <mutex>

namespace {

// “/a/b.txt” gives “b.txt”. Without a slash the index is -1 and the whole text is returned; a
// trailing slash gives an empty name.
QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// “/a/b” gives “/a”. For “/a” the slash is at 0, and the root is returned instead of an empty
// path; a path without a slash gives the root as well.
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QStringList pathsOf(const FileItems &items)
{
    QStringList paths;
    paths.reserve(items.size());
    for (const FileItem &item : items)
        paths.append(item.path);
    return paths;
}

// Guards the replaceable trash call below, which one thread may set while another reads it.
std::mutex trashLock;
PanelCommander::TrashCall &trashCall()
{
    static PanelCommander::TrashCall call;
    return call;
}

Result<FileOperations::TrashResult> trashItems(const QStringList &paths)
{
    // The call is copied under the lock and run outside it, so slow trashing doesn't hold up
    // setTrashCallForTesting(), and replacing the call can't destroy the one that is running.
    PanelCommander::TrashCall call;
    {
        std::lock_guard guard(trashLock);
        call = trashCall();
    }
    return call ? call(paths) : FileOperations::trashIfPossible(paths);
}

// The name of the volume that holds `path` as the desktop shows it; empty when it has none of its own.
QString volumeName(const QString &path)
{
    const QString mountPoint = Volumes::containing(path).mountPoint;
    if (mountPoint.isEmpty() || mountPoint == QLatin1String("/"))
        return {};
    const QString name = QStorageInfo(mountPoint).displayName();
    if (name.isEmpty() || name == mountPoint)
        return lastComponent(mountPoint);
    return name;
}

} // namespace

// Being a child of the panel gives the commander the panel's lifetime and lets of() find it again.
PanelCommander::PanelCommander(FilePanelTile *panel)
    : QObject(panel)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("panelCommander"));
}

PanelCommander::~PanelCommander()
{
    // Releases a conflict question that waits on behalf of this panel; jobs still in the queue
    // then get “stop” for their further conflicts, see conflictHandler().
    m_gone.request_stop();
}

// Made on first use and found among the panel's direct children afterwards, so a panel has one
// commander and with it one rename at a time.
PanelCommander *PanelCommander::of(FilePanelTile *panel)
{
    if (auto *found = panel->findChild<PanelCommander *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new PanelCommander(panel);
}

void PanelCommander::setTrashCallForTesting(TrashCall call)
{
    std::lock_guard guard(trashLock);
    trashCall() = std::move(call);
}

TransferJob::ConflictQuestion PanelCommander::conflictHandler(QWidget *window)
{
    // One question per job: its "Apply to all" covers exactly the rest of that job.
    return ConflictDialog::asking(window);
}

// Wraps the plain question so that it also ends with the panel. The token, unlike a pointer to the
// commander, can still be asked after the commander is gone.
TransferJob::ConflictQuestion PanelCommander::conflictHandler(QWidget *window, std::stop_token panelGone)
{
    return [ask = conflictHandler(window), panelGone](const Conflict &conflict, std::stop_token job) {
        if (panelGone.stop_requested())
            return ConflictResolution::stop();
        // The question waits until the job is cancelled or the panel goes, whichever comes first.
        std::stop_source either;
        // A callback runs at once if its token was already stopped, so a cancellation that came
        // before this line isn't lost. Both callbacks refer to `either` and are declared after it,
        // so they are destroyed before it.
        const std::stop_callback onJob(job, [&either] { either.request_stop(); });
        const std::stop_callback onPanel(panelGone, [&either] { either.request_stop(); });
        const ConflictResolution answer = ask(conflict, either.get_token());
        // Whatever the interrupted question returned, a panel that has gone means that the job
        // stops.
        return panelGone.stop_requested() ? ConflictResolution::stop() : answer;
    };
}

// True means that the command is dealt with, which includes a refusal or a beep. False leaves it
// to the caller: a command not listed here, or Open on a row that isn't a file.
bool PanelCommander::perform(Command command)
{
    // The refusals come before the switch, so the methods below needn't ask again whether their
    // command is allowed here.
    if (ArchiveTransfers::refuses(m_panel, command))
        return true;
    if (SearchListing::refusesInResults(command) && SearchListing::refuseInResults(m_panel))
        return true;
    switch (command) {
    case Command::Open:
        return open(m_panel->cursorRow());
    case Command::OpenInApp:
        openSelectionExternally();
        return true;
    case Command::Viewer:
        viewSelectionInViewer(std::nullopt);
        return true;
    case Command::ViewerTile:
        viewSelectionInViewer(ViewerPlacement::Tile);
        return true;
    case Command::Edit:
        editSelection();
        return true;
    case Command::CopyToOtherPanel:
        transferSelection(false);
        return true;
    case Command::MoveToOtherPanel:
        transferSelection(true);
        return true;
    case Command::MoveToTrash:
        trashSelection();
        return true;
    case Command::DeletePermanently:
        deleteSelectionPermanently();
        return true;
    case Command::Rename:
        renameSelection();
        return true;
    case Command::NewFolder:
        createFolder();
        return true;
    case Command::NewFile:
        createFile();
        return true;
    case Command::NewFolderWithSelection:
        createFolderWithSelection();
        return true;
    default:
        return false;
    }
}

// The panel's state -------------------------------------------------------------------------------------------

TransferQueue *PanelCommander::transfers() const
{
    TileHost *host = m_panel->host();
    return host ? host->transfers() : nullptr;
}

// Null when the cursor's row has no item; callers check before use. The pointer leads into the
// model's data, so whatever must outlast a reload is copied.
const FileItem *PanelCommander::cursorItem() const
{
    return m_panel->model()->item(m_panel->cursorRow());
}

// Rows count the parent row, shown items don't. With a parent row, row 3 is item 2, and the parent
// row itself gives -1.
int PanelCommander::cursorIndex() const
{
    return m_panel->cursorRow() - (m_panel->model()->showsParentRow() ? 1 : 0);
}

void PanelCommander::clearMarks()
{
    if (m_panel->model()->setMarked({})) {
        m_panel->gridView()->viewport()->update();
        m_panel->updateFooter();
    }
}

void PanelCommander::reload(const std::optional<QString> &selecting, std::function<void()> then)
{
    m_panel->load(selecting, std::move(then));
}

// Names the first key bound to opening a panel, for the hint in transferSelection(). Without a
// host, a binding or a readable key stroke the general wording is used, so the sentence stays
// complete.
QString PanelCommander::newPanelKey() const
{
    const QString fallback = tr("the keyboard");
    TileHost *host = m_panel->host();
    if (!host)
        return fallback;
    const QStringList bindings = host->config().bindings(TileAction::NewPanel);
    if (bindings.isEmpty())
        return fallback;
    const Result<KeyStroke> stroke = KeyStroke::parse(bindings.first(), host->config().superModifiers());
    return stroke ? stroke->caption() : fallback;
}

// Copy and move -------------------------------------------------------------------------------------------------

void PanelCommander::transferSelection(bool move)
{
    const FileItems items = m_panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    TileHost *host = m_panel->host();
    FilePanelTile *target = host ? host->previousFilePanel(m_panel->id()) : nullptr;
    if (!target) {
        PanelQuestions::showMessage(m_panel,
                                    move ? tr("There's no other file panel to move to.")
                                         : tr("There's no other file panel to copy to."),
                                    tr("Open a second panel with %1 first.").arg(newPanelKey()));
        return;
    }
    // Search results are no single folder that could receive items. A target with an archive open
    // is let through to the archive transfer below.
    if (target->searchResults() && !target->archive()) {
        PanelQuestions::showMessage(m_panel,
                                    move ? tr("Items can't be moved into search results.")
                                         : tr("Items can't be copied into search results."),
                                    tr("Open a folder in the other panel."));
        return;
    }
    // No value means that this isn't a transfer for archives and the plain one goes on. Otherwise
    // the value tells whether a job was queued; if none was, the marks stay for another try.
    if (const std::optional<bool> queued = ArchiveTransfers::transfer(m_panel, target, items, move)) {
        if (*queued)
            clearMarks();
        return;
    }
    QPointer<FilePanelTile> other(target);
    // transfer() reloads the source panel itself; this completion takes care of the target. A
    // panel in which a name is being typed isn't reloaded, which would disturb the field.
    transfer(pathsOf(items), target->directory(), move, [other] {
        if (other && !PanelCommander::of(other)->isRenaming())
            other->load();
    });
    // The job has its own list of paths, so the marks can go as soon as it is queued.
    clearMarks();
}

void PanelCommander::transfer(const QStringList &paths, const QString &destination, bool move,
                              std::function<void()> completion)
{
    TileHost *host = m_panel->host();
    // Without a queue nothing is started, and the completion isn't called either.
    if (!host || !host->transfers())
        return;
    auto job = std::make_shared<TransferJob>(move ? TransferJob::Kind::Move : TransferJob::Kind::Copy, paths,
                                             destination);
    QPointer<PanelCommander> self(this);
    host->transfers()->add(job, conflictHandler(m_panel->window(), m_gone.get_token()),
                           [self, completion = std::move(completion)](const std::shared_ptr<TransferJob> &done,
                                                                      const Result<void> &outcome) {
                               // Only this part depends on the source panel. The completion below
                               // runs even when that panel has closed, because it may refresh
                               // another one.
                               if (self) {
                                   if (!outcome)
                                       PanelQuestions::showError(self->m_panel, outcome.error());
                                   TileHost *host = self->m_panel->host();
                                   // Asked for whatever the outcome: a job that failed halfway can
                                   // still have done something that can be undone.
                                   if (const auto undo = done->undoableOperation(); undo && host)
                                       host->registerUndo(*undo);
                                   if (!self->isRenaming())
                                       self->reload();
                               }
                               if (completion)
                                   completion();
                           });
}

void PanelCommander::duplicateSelection()
{
    // The copies go beside the originals' folder, which in search results is not where the hits are.
    if (SearchListing::refuseInResults(m_panel))
        return;
    const FileItems items = m_panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    // No completion is needed: the target is this panel's folder, and transfer() reloads this
    // panel.
    transfer(pathsOf(items), m_panel->directory(), false, {});
}

// Trash and deletion -------------------------------------------------------------------------------------------

void PanelCommander::trashSelection()
{
    const FileItems items = m_panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    // The cursor goes afterwards to the item after the last marked one shown, else after the cursor item.
    const FileListModel *model = m_panel->model();
    const qsizetype count = model->shownCount();
    qsizetype candidate = -1;
    // Runs from the end, so the first hit is the last marked item. With five items and 1 and 3
    // marked, it stops at 3 and the candidate is 4. The loop is skipped without marks, and finds
    // nothing when the marked items are not among those shown.
    for (qsizetype i = count - 1; i >= 0 && !model->marked().isEmpty(); --i) {
        if (model->isMarked(model->shownItem(i))) {
            candidate = i + 1;
            break;
        }
    }
    // From the parent row cursorIndex() is -1, which makes the first item the candidate.
    if (candidate < 0)
        candidate = cursorIndex() + 1;
    // Kept as a name, because positions shift once the items are gone. When the last item shown is
    // trashed, the candidate equals the count and no name is kept.
    const std::optional<QString> selecting =
        candidate >= 0 && candidate < count ? std::optional(model->shownItem(candidate).name) : std::nullopt;

    struct Outcome
    {
        Result<FileOperations::TrashResult> result;
        QString volume;
    };
    const QStringList paths = pathsOf(items);
    runStep(
        paths, m_panel->directory(),
        [paths] {
            // The paths are copied into the step, so a change of the selection in the meantime
            // doesn't change what is trashed.
            Outcome outcome{ trashItems(paths), {} };
            // The volume is looked up here, along with the slow work, and only for the question
            // about items without a trash. The first such item stands for them all.
            if (outcome.result && !outcome.result->withoutTrash.isEmpty())
                outcome.volume = volumeName(outcome.result->withoutTrash.first());
            return outcome;
        },
        [this, selecting](Outcome outcome) {
            // The marks are kept after a failure, so the user can try again with the same items.
            if (!outcome.result) {
                PanelQuestions::showError(m_panel, outcome.result.error());
                reload(selecting);
                return;
            }
            const FileOperations::TrashResult &done = *outcome.result;
            // Registered before the question about the rest, so what did reach the trash can be
            // undone whatever the user answers.
            if (!done.trashed.isEmpty()) {
                if (TileHost *host = m_panel->host())
                    host->registerUndo(UndoableOperation::trash(done.trashed));
            }
            if (!done.withoutTrash.isEmpty()) {
                // Some items went and some didn't: the panel shows this behind the question, with
                // the cursor on the first item that is left. If none went, there is nothing new to
                // show.
                if (!done.trashed.isEmpty())
                    reload(lastComponent(done.withoutTrash.first()));
                // Returns without clearing the marks; deletePaths() does that once the user has
                // agreed.
                confirmDeletion(done.withoutTrash, selecting, true, outcome.volume);
                return;
            }
            clearMarks();
            reload(selecting);
        });
}

void PanelCommander::deleteSelectionPermanently()
{
    const FileItems items = m_panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    const FileListModel *model = m_panel->model();
    // Simpler than for the trash: the cursor goes to the item after the cursor item, wherever the
    // marks are.
    const int after = cursorIndex() + 1;
    const std::optional<QString> selecting =
        after >= 0 && after < model->shownCount() ? std::optional(model->shownItem(after).name) : std::nullopt;
    confirmDeletion(pathsOf(items), selecting, false, {});
}

void PanelCommander::confirmDeletion(const QStringList &paths, const std::optional<QString> &selecting,
                                     bool becauseOfNoTrash, const QString &volume)
{
    PanelQuestions::Deletion deletion;
    deletion.count = int(paths.size());
    // value(0) gives an empty text for an empty list, where first() would not be allowed.
    deletion.name = lastComponent(paths.value(0));
    deletion.volume = volume;
    deletion.becauseOfNoTrash = becauseOfNoTrash;
    QPointer<PanelCommander> self(this);
    // Only the agreement leads on to deletePaths(). The paths are those the question was about,
    // not the selection at the time of the answer.
    PanelQuestions::confirmDeletion(m_panel, deletion, [self, paths, selecting] {
        if (self)
            self->deletePaths(paths, selecting);
    });
}

void PanelCommander::deletePaths(const QStringList &paths, const std::optional<QString> &selecting)
{
    TileHost *host = m_panel->host();
    if (!host || !host->transfers())
        return;
    QPointer<PanelCommander> self(this);
    host->transfers()->add(
        TransferJob::deleting(paths), [](const Conflict &, std::stop_token) { return ConflictResolution::skip(); },
        [self, selecting](const std::shared_ptr<TransferJob> &, const Result<void> &outcome) {
            if (!self)
                return;
            if (!outcome)
                PanelQuestions::showError(self->m_panel, outcome.error());
            // Reloads after a failure too, since some of the items may already be gone.
            self->reload(selecting);
        });
    clearMarks();
}

// Renaming ------------------------------------------------------------------------------------------------------

InlineRename *PanelCommander::renameEditor() const
{
    // Null both when no renaming is under way and when the editor has been destroyed in the
    // meantime.
    return m_renaming ? m_renaming->editor.data() : nullptr;
}

void PanelCommander::renameSelection()
{
    const FileItem *item = cursorItem();
    if (!item) {
        QApplication::beep();
        return;
    }
    beginRenaming(item->name, *item);
}

// Puts a name field over the item's row. With `item` the exact item is looked for first, which
// tells apart search results of the same name in different folders; create() knows only the name.
void PanelCommander::beginRenaming(const QString &name, const std::optional<FileItem> &item)
{
    // The open field is finished first, since m_renaming holds just one renaming and is replaced
    // below.
    if (InlineRename *open = renameEditor())
        open->finish(true);
    const FileListModel *model = m_panel->model();
    const qsizetype count = model->shownCount();
    qsizetype index = -1;
    for (qsizetype i = 0; item && i < count && index < 0; ++i) {
        if (model->shownItem(i) == *item)
            index = i;
    }
    // Reached without an item, or when the item in the list no longer equals the one given.
    for (qsizetype i = 0; i < count && index < 0; ++i) {
        if (model->shownItem(i).name == name)
            index = i;
    }
    // The item isn't shown, for example because the filter hides it, so there is no row to put a
    // field on.
    if (index < 0)
        return;
    const int row = int(index) + (model->showsParentRow() ? 1 : 0);
    m_panel->setCursorRow(row);
    // A copy, because a reload while the user types may replace the model's items.
    const FileItem listed = model->shownItem(index);

    FileGridView *grid = m_panel->gridView();
    FileTableView *table = m_panel->tableView();
    const bool inGrid = grid->isVisible();
    // Scrolling comes before nameArea() is asked, so the field is placed where the row ends up.
    if (inGrid)
        grid->scrollToRow(row);
    else
        table->scrollTo(model->index(row, FileListModel::Name), QAbstractItemView::EnsureVisible);
    QWidget *viewport = inGrid ? grid->viewport() : table->viewport();
    auto *editor = new InlineRename(viewport, nameArea(row), listed.name, listed.isDirectory);
    // The field follows its row when the view scrolls.
    QPointer<InlineRename> field(editor);
    QPointer<PanelCommander> self(this);
    // The row is looked up by path each time, since a reload can move it. If the item is no longer
    // listed, the field stays where it is.
    auto follow = [self, field, path = listed.path] {
        const int now = self ? self->m_panel->model()->rowOfPath(path) : -1;
        if (field && now >= 0)
            field->place(self->nameArea(now));
    };
    QAbstractScrollArea *scrolled = inGrid ? static_cast<QAbstractScrollArea *>(grid) : table;
    // The editor is the context of both connections, so they end when it is destroyed.
    connect(scrolled->verticalScrollBar(), &QScrollBar::valueChanged, editor, follow);
    connect(scrolled->horizontalScrollBar(), &QScrollBar::valueChanged, editor, follow);
    m_renaming = Renaming{ listed, editor };
    // Finishing goes through the commander, which may be gone by then; the editor itself renames
    // nothing.
    editor->onFinish = [self](const std::optional<QString> &typed) {
        if (self)
            self->finishRenaming(typed);
    };
}

QRect PanelCommander::nameArea(int row) const
{
    // Where the views draw the name: after the icon in the table and the brief list, under it in the icons.
    FileGridView *grid = m_panel->gridView();
    if (grid->isVisible()) {
        // The offsets have to match the grid's painting. In the brief list an area from x 100 with
        // width 200 gives a field from 127 with width 173; in the icons an area from (0, 0) with
        // width 120 gives one at (6, 97) with width 108, as high as a line of text.
        const QRect area = grid->viewportRectOfRow(row);
        if (grid->mode() == GridGeometry::Mode::Brief)
            return QRect(area.left() + 27, area.top(), area.width() - 27, area.height());
        return QRect(area.left() + 6, area.top() + 97, area.width() - 12, grid->viewport()->fontMetrics().height());
    }
    FileTableView *table = m_panel->tableView();
    // Only the left edge moves, by 22 pixels past the icon; the field keeps the right edge of the
    // column.
    return table->visualRect(m_panel->model()->index(row, FileListModel::Name)).adjusted(22, 0, 0, 0);
}

void PanelCommander::finishRenaming(const std::optional<QString> &typed)
{
    // A second report for the same renaming finds nothing here and is ignored.
    if (!m_renaming)
        return;
    // The item is copied out before the reset destroys it. After the reset no renaming is open, so
    // the reloads that hold back during one may run again.
    const FileItem item = m_renaming->item;
    m_renaming.reset();
    QPointer<FilePanelTile> panel(m_panel);
    // Loads the panel with the cursor on `name` and gives the table the focus again when the load
    // is done. The panel is checked twice, since it can close during the load.
    auto showName = [panel](const QString &name) {
        if (!panel)
            return;
        panel->load(name, [panel] {
            if (panel)
                panel->tableView()->setFocus(Qt::OtherFocusReason);
        });
    };
    m_panel->tableView()->setFocus(Qt::OtherFocusReason);
    // Nothing typed means cancelled; an unchanged name is treated the same, so no rename is tried
    // and no undo registered.
    if (!typed || *typed == item.name) {
        // Waits for the next turn of the event loop, so that the call that got here returns first:
        // the editor's own, or beginRenaming() when it finishes one field to open another.
        QTimer::singleShot(0, this, [showName, name = item.name] { showName(name); });
        return;
    }
    struct Outcome
    {
        Result<QString> renamed;
        FileIdentity identity;
    };
    const QString newName = *typed;
    // The item's own parent is named rather than the panel's folder, because a search result may
    // lie elsewhere.
    runStep(
        { item.path }, parentOf(item.path),
        [path = item.path, newName] {
            Outcome outcome{ FileOperations::rename(path, newName), {} };
            // Taken right after the rename, from the new path, for the undo to carry along.
            if (outcome.renamed)
                outcome.identity = FileIdentity::of(*outcome.renamed);
            return outcome;
        },
        [this, item, showName](Outcome outcome) {
            if (!outcome.renamed) {
                PanelQuestions::showError(m_panel, outcome.renamed.error());
                showName(item.name);
                return;
            }
            const QString renamed = *outcome.renamed;
            // The results of a search keep their own entry for the item, so it is told the new
            // path before the list is loaded again.
            m_panel->renameSearchResult(item.path, renamed);
            // The path can come back unchanged, and then there is nothing to undo.
            if (renamed != item.path) {
                if (TileHost *host = m_panel->host())
                    host->registerUndo(UndoableOperation::rename({ ItemPlacement(item.path, renamed, outcome.identity) }));
            }
            showName(lastComponent(renamed));
        });
}

// Creating ------------------------------------------------------------------------------------------------------

void PanelCommander::create(Creation creation, UndoBuilder undo)
{
    // What the creating step hands back: the path that was made, and its undo, which is prepared
    // only on success.
    struct Outcome
    {
        Result<QString> created;
        std::optional<UndoableOperation> undo;
    };
    const QString folder = m_panel->directory();
    runStep(
        {}, folder,
        [folder, creation = std::move(creation), undo = std::move(undo)] {
            // The creation may choose a different name from the one it was given, so everything
            // after this uses the path it returns.
            Outcome outcome{ creation(folder), std::nullopt };
            if (outcome.created)
                outcome.undo = undo ? undo(*outcome.created) : UndoableOperation::create({ *outcome.created });
            return outcome;
        },
        [this](Outcome outcome) {
            if (!outcome.created) {
                PanelQuestions::showError(m_panel, outcome.created.error());
                // Reloads after a failure too, because something may have been made before it, but
                // not under a name being typed.
                if (!isRenaming())
                    reload();
                return;
            }
            if (TileHost *host = m_panel->host(); host && outcome.undo)
                host->registerUndo(*outcome.undo);
            // A filter such as “jpg” would hide “untitled folder”, and beginRenaming() would find
            // no row for it.
            if (!m_panel->filterText().isEmpty())
                m_panel->setFilter(QString());
            const QString name = lastComponent(*outcome.created);
            QPointer<PanelCommander> self(this);
            // The renaming starts from the load's callback, since the new item has a row only
            // after the load.
            reload(name, [self, name] {
                if (self)
                    self->beginRenaming(name);
            });
        });
}

void PanelCommander::createFolder()
{
    const QString name = tr("untitled folder");
    // The empty second argument asks create() for its plain undo; createFile() does the same.
    create([name](const QString &folder) { return FileOperations::createFolder(name, folder); }, {});
}

void PanelCommander::createFile()
{
    const QString name = tr("untitled.txt");
    create([name](const QString &folder) { return FileOperations::createFile(name, folder); }, {});
}

void PanelCommander::createFolderWithSelection()
{
    const FileItems items = m_panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    // The items are about to leave this folder; the paths taken below come from the copy in
    // `items`.
    clearMarks();
    const QString name = tr("New Folder With Items");
    const QStringList paths = pathsOf(items);
    create([name, paths](const QString &folder) { return FileOperations::createFolder(name, folder, paths); },
           [paths](const QString &created) {
               // Runs after the items were moved, as FileIdentity::of() reads them at their new
               // place. “/a/x.txt” moved into “/a/New Folder With Items” is recorded with the
               // target “/a/New Folder With Items/x.txt”.
               QList<ItemPlacement> placements;
               for (const QString &path : paths) {
                   const QString target = created + u'/' + lastComponent(path);
                   placements.append(ItemPlacement(path, target, FileIdentity::of(target)));
               }
               // Grouped so that the folder and the moves into it are a single step to undo.
               return UndoableOperation::group(
                   { UndoableOperation::create({ created }), UndoableOperation::move(placements) });
           });
}

// Opening -------------------------------------------------------------------------------------------------------

bool PanelCommander::open(int row)
{
    const FileItem *item = m_panel->model()->item(row);
    // A folder and a row without an item are not opened here; false passes through perform() to
    // its caller.
    if (!item || item->isDirectory)
        return false;
    openFiles({ *item });
    return true;
}

void PanelCommander::openSelectionExternally()
{
    FileItems files;
    // Folders in the selection are left out without a word; only a selection with no file at all
    // beeps.
    for (const FileItem &item : m_panel->selectedItems()) {
        if (!item.isDirectory)
            files.append(item);
    }
    if (files.isEmpty()) {
        QApplication::beep();
        return;
    }
    openFiles(files);
}

void PanelCommander::openFiles(const FileItems &files)
{
    // Files inside an archive have no path another program could open, so copies are extracted
    // first and those are opened.
    if (m_panel->archive()) {
        QPointer<PanelCommander> self(this);
        ArchiveExtraction::of(m_panel)->withFiles(files, true, [self](const QStringList &copies) {
            if (!self)
                return;
            FileItems extracted;
            for (const QString &copy : copies) {
                // Path and name are enough: openExtracted() goes by the paths alone and classifies
                // the files itself.
                FileItem item;
                item.path = copy;
                item.name = lastComponent(copy);
                extracted.append(item);
            }
            self->openExtracted(extracted);
        });
        return;
    }
    openExtracted(files);
}

void PanelCommander::openExtracted(const FileItems &files)
{
    // Gathers what only the second lambda may act on: windows and questions belong to the panel,
    // while classifying and launching are done in the first.
    struct Outcome
    {
        QList<std::pair<QString, bool>> programs; // the path, and whether it is a desktop entry
        QStringList viewed;
        QStringList unopened; // no application for their type
        std::optional<Error> failure;
    };
    const QStringList paths = pathsOf(files);
    Background::run(
        this,
        [paths] {
            Outcome outcome;
            QList<std::pair<AppEntry, QStringList>> launches;
            // Holds optionals, so a type without an application is remembered too and not looked
            // up again for the next file.
            QHash<QString, std::optional<AppEntry>> applications; // by type
            for (const QString &path : paths) {
                const ItemOpener::Classification kind = ItemOpener::classify(path);
                switch (kind.kind) {
                case ItemOpener::Kind::Program:
                case ItemOpener::Kind::Launcher:
                    // Not run here: programs and launchers go to runAfterAsking(), which asks the
                    // user about each.
                    outcome.programs.append({ path, kind.kind == ItemOpener::Kind::Launcher });
                    continue;
                case ItemOpener::Kind::Unsafe:
                    // These go to the built-in viewer and are never handed to an application.
                    outcome.viewed.append(path);
                    continue;
                case ItemOpener::Kind::Document:
                    break;
                }
                if (!applications.contains(kind.mimeType))
                    applications.insert(kind.mimeType, ItemOpener::defaultApplication(kind.mimeType));
                const std::optional<AppEntry> application = applications.value(kind.mimeType);
                if (!application) {
                    outcome.unopened.append(path);
                    continue;
                }
                // Files are gathered by application, not by type. If a text and a picture have the
                // same application, it is launched once with both paths, in the order of the
                // selection.
                auto same = std::find_if(launches.begin(), launches.end(),
                                         [&](const auto &launch) { return launch.first.path == application->path; });
                if (same == launches.end())
                    launches.append({ *application, { path } });
                else
                    same->second.append(path);
            }
            for (const auto &[application, some] : std::as_const(launches)) {
                // A failed launch doesn't keep the others from starting; the first error is the
                // one shown.
                if (Result<void> started = ItemOpener::launch(application, some); !started && !outcome.failure)
                    outcome.failure = started.error();
            }
            return outcome;
        },
        [this](Outcome outcome) {
            if (outcome.failure)
                PanelQuestions::showError(m_panel, *outcome.failure);
            if (!outcome.unopened.isEmpty()) {
                // One message stands for all the files without an application, naming the first.
                const QString &first = outcome.unopened.first();
                PanelQuestions::showMessage(
                    m_panel, tr("There's no application to open “%1”.").arg(NativePath::displayText(lastComponent(first))),
                    tr("No application on this computer is set to open files of its type."));
            }
            if (TileHost *host = m_panel->host()) {
                for (const QString &path : std::as_const(outcome.viewed))
                    host->openViewer(path);
            }
            // Last, so the questions don't hold up the documents that open without one.
            runAfterAsking(outcome.programs);
        });
}

void PanelCommander::runAfterAsking(QList<std::pair<QString, bool>> programs)
{
    if (programs.isEmpty())
        return;
    // Takes one program off the list and hands the rest to the callbacks, so there is one question
    // at a time. Three programs give lists of three, two, one and none, where it ends.
    const auto [path, isEntry] = programs.takeFirst();
    QPointer<PanelCommander> self(this);
    PanelQuestions::confirmRun(m_panel, lastComponent(path), [self, path, isEntry, programs] {
        if (!self)
            return;
        Background::run(
            self,
            [path, isEntry]() -> Result<void> {
                // A desktop entry describes what to launch and is no program itself, so it takes a
                // different way than a program, which is started by its own path along with its
                // folder.
                if (isEntry)
                    return ItemOpener::launchEntryFile(path, {});
                if (Result<pid_t> started = ItemOpener::spawn({ path }, parentOf(path)); !started)
                    return started.error();
                return {};
            },
            [self, programs](Result<void> started) {
                if (!self)
                    return;
                if (!started)
                    PanelQuestions::showError(self->m_panel, started.error());
                // Goes on to the next program even when this one failed to start.
                self->runAfterAsking(programs);
            });
    });
}

void PanelCommander::viewSelectionInViewer(std::optional<ViewerPlacement> placement)
{
    // Works on the cursor item alone; marked items make no difference here.
    const FileItem *item = cursorItem();
    if (!item) {
        QApplication::beep();
        return;
    }
    if (item->isDirectory) {
        // A folder has no content to view, so the command measures it instead.
        m_panel->measure(*item);
        return;
    }
    if (m_panel->archive()) {
        QString shown = item->path;
        // “/home/ann/x.zip/a.txt” is shown as “~/x.zip/a.txt”. The slash in the comparison keeps a
        // neighbour such as “/home/annex” from being shortened.
        if (const QString home = QDir::homePath(); shown.startsWith(home + u'/'))
            shown = u'~' + shown.mid(home.size());
        QPointer<FilePanelTile> panel(m_panel);
        ArchiveExtraction::of(m_panel)->withFiles({ *item }, false, [panel, placement, shown](const QStringList &copies) {
            // The viewer opens the extracted copy but is given the path inside the archive as its
            // text, since that is the one the user knows.
            if (panel && panel->host() && !copies.isEmpty())
                panel->host()->openViewer(copies.first(), placement, NativePath::displayText(shown));
        });
        return;
    }
    if (TileHost *host = m_panel->host())
        host->openViewer(item->path, placement);
}

void PanelCommander::editSelection()
{
    const FileItems items = m_panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    FileItems chosen;
    // A mixed selection is split: folders are measured, files go on to the editor.
    for (const FileItem &item : items) {
        if (item.isDirectory)
            m_panel->measure(item);
        else
            chosen.append(item);
    }
    if (chosen.isEmpty())
        return;
    QPointer<PanelCommander> self(this);
    // Goes through the extraction outside archives too, so editFiles() gets its paths in one way.
    ArchiveExtraction::of(m_panel)->withFiles(chosen, true, [self](const QStringList &files) {
        if (self && !files.isEmpty())
            self->editFiles(files);
    });
}

void PanelCommander::editFiles(const QStringList &files)
{
    TileHost *host = m_panel->host();
    // The setting is read here and copied into the step, which doesn't touch the host.
    const QString setting = host ? host->config().textEditor : QString();
    struct Outcome
    {
        bool found = false;
        std::optional<Error> failure;
    };
    Background::run(
        this,
        [setting, files] {
            Outcome outcome;
            // A blank setting, spaces included, means the desktop's application for plain text. A
            // setting that can't be located doesn't fall back to that; it is reported, so the user
            // learns that it is wrong.
            if (!setting.trimmed().isEmpty()) {
                if (const std::optional<QString> located = AppLocator::locate(setting)) {
                    // Set before the start is tried, so an editor that exists but fails to start
                    // shows its own error and not the message that it wasn't found.
                    outcome.found = true;
                    if (Result<void> started = ItemOpener::openWith(*located, files); !started)
                        outcome.failure = started.error();
                }
            } else if (const auto editor = ItemOpener::defaultApplication(QStringLiteral("text/plain"))) {
                outcome.found = true;
                if (Result<void> started = ItemOpener::launch(*editor, files); !started)
                    outcome.failure = started.error();
            }
            return outcome;
        },
        [this, setting](Outcome outcome) {
            if (!outcome.found) {
                PanelQuestions::showMessage(
                    m_panel, tr("The text editor wasn't found."),
                    tr("“%1” in the settings isn't an application on this computer.").arg(setting));
                return;
            }
            if (outcome.failure)
                PanelQuestions::showError(m_panel, *outcome.failure);
        });
}
