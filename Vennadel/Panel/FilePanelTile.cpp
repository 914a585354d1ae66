/*
 * Runs one file panel by wiring its views, marks, listing, navigation, columns, preview and keys
 * together and handing them the panel's calls. Input arrives through callbacks that the
 * constructor sets on the table and the grid, or as a Command through perform(); it then goes to
 * the part concerned, or to the PanelCommander when it is not the panel's own. Cursor moves come
 * back from the table's selection model and refresh the footer and the preview. The host may be
 * gone, so each use of it checks for null first. close() ends the work of the parts, and the
 * destructor also unhooks the callbacks.
 */
#include "FilePanelTile.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Config/Storage.h"
#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"
#include "FileGridView.h"
#include "FileItemDelegate.h"
#include "FileListModel.h"
#include "Files/Archive.h"
#include "FileTableView.h"
#include "MarkSet.h"
#include "Navigation/FolderHistoryPopover.h"
#include "Navigation/PlacesProvider.h"
#include "PanelColumns.h"
#include "PanelCommander.h"
#include "PanelDetails.h"
#include "PanelFooter.h"
#include "PanelKeys.h"
#include "PanelListing.h"
#include "PanelNavigation.h"
#include "PanelPreview.h"
#include "PanelViews.h"
#include "PathLabel.h"
#include "Support/Localization.h"

#include <QKeyEvent>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace {

// Searches for the last slash from the end: "/home/docs" gives "docs". Without a slash lastIndexOf
// is -1, so mid(0) returns the whole text. A path that ends in a slash gives an empty string,
// which is why the root needs its own case in addToFavorites().
QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Drops trailing slashes but leaves the last character alone, so the root survives: "/home/docs//"
// becomes "/home/docs", "///" becomes "/", and an empty path becomes "/" too. Slashes inside the
// path stay as they are.
QString standardized(const QString &path)
{
    QString result = path;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("/") : result;
}

} // namespace

// The panel's parts, each over the ones before it. They share the way back from background work, which the
// panel detaches when it closes.
struct FilePanelTile::Private
{
    // The parts hold on to one another by the arguments passed here, and C++ initialises members
    // in the order of their declaration, not of this list. A part must therefore be declared after
    // the parts it is given, as `listing` is after `views`, `marks` and `details`. Destruction
    // runs the other way round, so `views` outlives the parts built on it. The panel's `d` is not
    // set yet at this point, so no part's constructor may call a panel method that goes through
    // it.
    Private(FilePanelTile &panel, const QString &directory, const FileSort &sort, PanelView view, bool showHidden)
        : reply(new QObject(&panel))
        , views(panel, reply, directory, view)
        , marks(panel, views, reply)
        , details(panel, views, reply)
        , listing(panel, views, marks, details, reply, directory, sort, showHidden)
        , navigation(panel, views, listing, marks, reply)
        , columns(panel, views)
        , preview(panel)
        , keys(panel, views, marks, listing)
    {
    }

    // The context of the panel's background work: closing the panel deletes it, so that nothing of that work
    // arrives afterwards.
    QPointer<QObject> reply;
    // Set once by close() and never cleared. It makes a second close() do nothing and tells the
    // destructor that the background work has already been ended.
    bool closed = false;
    PanelViews views;
    MarkSet marks;
    PanelDetails details;
    PanelListing listing;
    PanelNavigation navigation;
    PanelColumns columns;
    PanelPreview preview;
    PanelKeys keys;
};

// The initialiser of `d` calls config(), which reads `m_host`, so `m_host` has to be initialised
// before `d`. A sort or view that is not given falls back to the default FileSort and to
// PanelView::Automatic, and the directory loses its trailing slashes before a part sees it.
FilePanelTile::FilePanelTile(const TileID &id, const QString &directory, std::optional<FileSort> sort,
                             std::optional<PanelView> view, TileHost *host, QWidget *parent)
    : Tile(parent)
    , m_id(id)
    , m_host(host)
    , d(std::make_unique<Private>(*this, standardized(directory), sort.value_or(FileSort()),
                                  view.value_or(PanelView::Automatic), config().showHiddenFiles))
{
    FileTableView *table = d->views.table();
    FileGridView *grid = d->views.grid();
    d->views.model()->details = [this](const FileItem &item) { return d->details.detailsOf(item); };
    // The search results are looked up at each call instead of being captured, since the panel may
    // show a folder at one time and results at another. Without results the location is an empty
    // string.
    d->views.delegate()->setLocation([this](const QString &path) {
        const SearchListing *results = d->listing.results();
        return results ? results->location(path) : QString();
    });
    table->onKey = [this](QKeyEvent *event) { return handle(event); };
    d->listing.onRowsShown = [this] { d->keys.rowsShown(); };
    table->onMarkingClick = [this](int row, bool toggling) { click(row, toggling); };
    // A click on the empty area puts the cursor on the first row only when there is no cursor yet;
    // an existing cursor stays where it is.
    table->onEmptyClick = [this] {
        if (cursorRow() < 0 && d->views.rowCount() > 0)
            setCursorRow(0);
    };
    table->onOpen = [this](int row) { d->navigation.openRow(row); };
    // The grid keeps no cursor or focus of its own: it asks the panel for the cursor row and the
    // table for the focus. Both views thus agree on the current row, and the keyboard has a single
    // target whichever view is on screen.
    grid->cursorRow = [this] { return cursorRow(); };
    grid->isFocused = [this] { return d->views.table()->hasFocus(); };
    // Focus goes to the table even for a press in the grid, because the table is where onKey is
    // hooked up. A press beside the items (row -1) does no more than that. With Ctrl held the
    // click toggles, also together with Shift; with Shift alone it is passed on as not toggling; a
    // plain press just moves the cursor.
    grid->onPress = [this](int row, Qt::KeyboardModifiers modifiers) {
        d->views.table()->setFocus(Qt::MouseFocusReason);
        if (row < 0)
            return;
        if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))
            click(row, bool(modifiers & Qt::ControlModifier));
        else
            setCursorRow(row);
    };
    grid->onOpen = [this](int row) { d->navigation.openRow(row); };
    grid->thumbnail = [this](const FileItem &item) { return d->views.thumbnail(item); };
    // The load generation is read when the thumbnails are asked for, so that the request carries
    // the number of the load the items belong to.
    grid->wantThumbnails = [this](const QList<const FileItem *> &items) {
        d->views.requestThumbnails(items, d->listing.loadGeneration());
    };
    // The cursor lives in the table's selection model, so the grid has to be repainted here when
    // it moves. `this` is the context object of the connection, which lets the destructor cut it
    // with a disconnect by receiver.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        d->views.grid()->viewport()->update();
        updateFooter();
        d->preview.followCursorSoon();
    });

    // Comes after all callbacks and the connection are in place, with the load last, so that
    // whatever the load triggers finds the columns, the theme and the hooks ready.
    rebuildColumns();
    applyTheme();
    load();
}

FilePanelTile::~FilePanelTile()
{
    // After close() this pointer is already null, as a QPointer clears itself when its object is
    // deleted, and deleting null does nothing. Otherwise the background work loses its context
    // here, before anything else is taken apart.
    delete d->reply;
    // The views are destroyed after the panel's own state: none of their signals may reach it any more.
    FileTableView *table = d->views.table();
    FileGridView *grid = d->views.grid();
    QObject::disconnect(table->selectionModel(), nullptr, this, nullptr);
    QObject::disconnect(table->horizontalHeader(), nullptr, this, nullptr);
    // The callbacks capture `this` and reach into `d`, while the widgets they sit on are still
    // alive after both are gone. A callback added to the model, the delegate, the table or the
    // grid has to be emptied here as well, or a late event would run it on a destroyed panel.
    d->views.model()->details = {};
    d->views.delegate()->setLocation({});
    table->onKey = {};
    table->onMarkingClick = {};
    table->onEmptyClick = {};
    table->onOpen = {};
    grid->cursorRow = {};
    grid->isFocused = {};
    grid->onPress = {};
    grid->onOpen = {};
    grid->thumbnail = {};
    grid->wantThumbnails = {};
    // The drop, drag and context menu callbacks are not set by the constructor, but they sit on
    // the same widgets and are emptied for the same reason.
    table->onDrop = {};
    table->onStartDrag = {};
    table->onContextMenu = {};
    table->isDropRow = {};
    grid->isDropRow = {};
    grid->onDrop = {};
    grid->onStartDrag = {};
    grid->onContextMenu = {};
    // Only for a panel destroyed without close(), which has otherwise ended the listing, the
    // measuring and the Git work already.
    if (!d->closed) {
        d->listing.cancel();
        d->marks.cancelMeasuring();
        d->details.cancelGit();
    }
}

// The tile ------------------------------------------------------------------------------------------------------

QString FilePanelTile::directory() const { return d->listing.directory(); }

TileState FilePanelTile::state() const
{
    return TileState::filePanel(d->listing.directory(), d->listing.sort(), d->views.view());
}

// Asks for the Git status again only when the model holds one. The keyboard always goes to the
// table, also when the grid is the view shown, and a panel with rows but no cursor gets it on the
// first row, so that the keys have a row to start from.
void FilePanelTile::focus()
{
    if (d->views.model()->git())
        refreshGit();
    d->views.table()->setFocus(Qt::OtherFocusReason);
    if (d->views.rowCount() > 0 && cursorRow() < 0) {
        setCursorRow(0);
    }
}

// May be called more than once; the calls after the first return at once. The flag is set before
// the parts are closed, so isClosed() is already true for anything they call meanwhile. Deleting
// `reply` drops the replies still on their way.
void FilePanelTile::close()
{
    if (d->closed)
        return;
    d->closed = true;
    d->listing.close();
    d->preview.close();
    d->marks.stopMeasuring();
    d->details.close();
    delete d->reply;
}

bool FilePanelTile::isClosed() const { return d->closed; }

// Returns a reference, so the fallback for a missing host is a static object that outlives the
// call. Callers should not keep the reference, as the host that owns the other one can go away.
const VennadelConfig &FilePanelTile::config() const
{
    static const VennadelConfig defaults;
    const TileHost *h = m_host.get();
    return h ? h->config() : defaults;
}

QString FilePanelTile::address() const { return d->listing.address(); }

// Listing and navigation ----------------------------------------------------------------------------------------

void FilePanelTile::load(const std::optional<QString> &selecting, std::function<void()> then)
{
    d->listing.load(selecting, std::move(then));
}

void FilePanelTile::navigate(const QString &folder, const std::optional<QString> &selecting, bool recording)
{
    d->navigation.navigate(folder, selecting, recording);
}

bool FilePanelTile::open(const QString &address) { return d->navigation.open(address); }

const ArchiveLocation *FilePanelTile::archive() const { return d->listing.archive(); }

void FilePanelTile::enterArchive(const QString &path, const QString &folder, const std::optional<QString> &selecting,
                                 std::function<void()> then)
{
    d->navigation.enterArchive(path, folder, selecting, std::move(then));
}

void FilePanelTile::showArchive(const ArchiveLocation &location, const std::optional<QString> &selecting)
{
    d->navigation.showArchive(location, selecting);
}

void FilePanelTile::rereadArchive(const QString &archivePath, const QString &status)
{
    d->navigation.rereadArchive(archivePath, status);
}

const SearchListing *FilePanelTile::searchResults() const { return d->listing.results(); }

void FilePanelTile::showSearchResults(const QList<SearchResult> &results, const SearchCriteria &criteria,
                                      const QString &folder)
{
    d->navigation.showSearchResults(results, criteria, folder);
}

void FilePanelTile::renameSearchResult(const QString &from, const QString &to) { d->listing.renameResult(from, to); }

// Leaves the list alone while a name is being edited in this panel, since a load would work on the
// rows under the editor.
void FilePanelTile::reloadAfterChange()
{
    if (!PanelCommander::of(this)->isRenaming())
        load();
}

void FilePanelTile::editFiles(const QStringList &files)
{
    PanelCommander::of(this)->editFiles(files);
}

bool FilePanelTile::isLoading() const { return d->listing.isLoading(); }

QString FilePanelTile::filterText() const { return d->listing.filterText(); }

void FilePanelTile::setFilter(const QString &text) { d->listing.setFilter(text); }

bool FilePanelTile::showsParentRow() const { return d->listing.showsParentRow(); }

// Commands ------------------------------------------------------------------------------------------------------

bool FilePanelTile::perform(Command command)
{
    using Jump = MarkSet::Jump;
    // True means the command was dealt with, even when there was nothing to do, such as Open
    // without a cursor. False comes only from OtherPanel without another panel and from the
    // default case.
    const int rows = d->views.rowCount();
    const int cursor = cursorRow();
    switch (command) {
    case Command::Open:
        if (cursor < 0)
            return true;
        // Sends plain files to the commander, and keeps for the navigation the parent row (no
        // item), folders and archives, which are entered. The exception is a symbolic link with an
        // archive's name inside an archive: it counts as a plain file. So "a.zip" in a folder is
        // entered, while a link "a.zip" within another archive goes to the commander.
        if (const FileItem *item = d->views.model()->item(cursor);
            item && !item->isDirectory && !(Archive::isArchive(item->name) && !(archive() && item->isSymbolicLink)))
            return PanelCommander::of(this)->perform(command);
        d->navigation.openRow(cursor);
        return true;
    case Command::QuickLook:
        d->preview.previewOrMeasure();
        return true;
    case Command::ToggleMark:
        d->marks.toggleMarkAndMoveDown(false);
        return true;
    case Command::MarkUp:
        // Without a cursor (-1) the movement starts from row 0, and the target is held within the
        // rows: from row 5 it is row 4, from row 0 or -1 it is row 0.
        if (rows > 0)
            d->marks.moveMarking(std::max(std::max(cursor, 0) - 1, 0), false);
        return true;
    case Command::MarkDown:
        // The same towards the end: with 10 rows, row 4 leads to 5 and row 9 stays at 9. The check
        // for rows matters, as rows - 1 would be -1 in an empty list.
        if (rows > 0)
            d->marks.moveMarking(std::min(std::max(cursor, 0) + 1, rows - 1), false);
        return true;
    case Command::UnmarkAll:
        if (!d->marks.marked().isEmpty())
            d->marks.store({});
        return true;
    case Command::InvertMarks:
        invertMarks();
        return true;
    case Command::SortByName:
        apply(sort().choosing(FileSort::Key::Name));
        return true;
    case Command::SortByExtension:
        apply(sort().choosing(FileSort::Key::Extension));
        return true;
    case Command::SortByModified:
        apply(sort().choosing(FileSort::Key::Modified));
        return true;
    case Command::SortBySize:
        apply(sort().choosing(FileSort::Key::Size));
        return true;
    case Command::GoToParent:
        d->navigation.goToParent();
        return true;
    // Returns false when no other file panel is known, so that the caller can tell the command
    // found no target.
    case Command::OtherPanel: {
        TileHost *h = m_host.get();
        FilePanelTile *other = h ? h->previousFilePanel(m_id) : nullptr;
        if (!other)
            return false;
        h->focusTile(other->id());
        return true;
    }
    case Command::GoTo:
        if (auto *h = m_host.get()) {
            h->focusTile(m_id);
            h->showGoTo(nullptr);
        }
        return true;
    case Command::FolderHistory:
        if (auto *h = m_host.get())
            h->focusTile(m_id);
        showFolderHistory(nullptr);
        return true;
    case Command::AddToFavorites:
        addToFavorites();
        return true;
    case Command::GoBack:
        d->navigation.goBack(false);
        return true;
    case Command::GoForward:
        d->navigation.goBack(true);
        return true;
    case Command::FirstItem:
        d->marks.moveCursor(Jump::First, false);
        return true;
    case Command::LastItem:
        d->marks.moveCursor(Jump::Last, false);
        return true;
    case Command::PageUp:
        d->marks.moveCursor(Jump::PageUp, false);
        return true;
    case Command::PageDown:
        d->marks.moveCursor(Jump::PageDown, false);
        return true;
    case Command::SelectToFirstItem:
        d->marks.moveCursor(Jump::First, true);
        return true;
    case Command::SelectToLastItem:
        d->marks.moveCursor(Jump::Last, true);
        return true;
    case Command::SelectPageUp:
        d->marks.moveCursor(Jump::PageUp, true);
        return true;
    case Command::SelectPageDown:
        d->marks.moveCursor(Jump::PageDown, true);
        return true;
    case Command::ToggleHiddenFiles:
        setShowHidden(!showHidden());
        return true;
    case Command::Refresh:
        load();
        return true;
    case Command::ViewAutomatic:
        setView(PanelView::Automatic);
        return true;
    case Command::ViewDetailed:
        setView(PanelView::Detailed);
        return true;
    case Command::ViewBrief:
        setView(PanelView::Brief);
        return true;
    case Command::ViewThumbnails:
        setView(PanelView::Thumbnails);
        return true;
    case Command::SelectAll:
        // Tells the marks whether a filter is in force, since the rows shown are then only part of
        // the listing.
        d->marks.markAll(!d->listing.filterText().isEmpty());
        return true;
    case Command::SelectByMask:
        showMaskSelection(true);
        return true;
    case Command::DeselectByMask:
        showMaskSelection(false);
        return true;
    case Command::SelectSameExtension:
        selectSameExtension(true);
        return true;
    case Command::DeselectSameExtension:
        selectSameExtension(false);
        return true;
    // The order counts: the installed commands are asked only when the commander declines, and an
    // empty function is not called.
    default:
        // Opening files and the file operations are the commander's, the menus and the clipboard what was
        // installed; undo and the window's and application's own commands are the window's.
        return PanelCommander::of(this)->perform(command) || (installedCommands && installedCommands(command));
    }
}

bool FilePanelTile::takesPlainKeys() const { return d->keys.takesPlainKeys(); }

bool FilePanelTile::canGoBack(bool forward) const { return d->navigation.canGoBack(forward); }

bool FilePanelTile::handle(QKeyEvent *event)
{
    if (d->keys.handle(event))
        return true;
    // Escape that nothing of the panel wanted closes the floating preview, which never takes the keyboard.
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        return d->preview.closeIfOpen();
    return false;
}

// Cursor and marks ----------------------------------------------------------------------------------------------

int FilePanelTile::cursorRow() const { return d->views.cursorRow(); }

void FilePanelTile::setCursorRow(int row) { d->views.setCursorRow(row); }

void FilePanelTile::click(int row, bool toggling) { d->marks.click(row, toggling); }

void FilePanelTile::invertMarks() { d->marks.invert(); }

FileItems FilePanelTile::selectedItems() const { return d->marks.selectedItems(); }

QSet<QString> FilePanelTile::marked() const { return d->marks.marked(); }

void FilePanelTile::setMarks(const QSet<QString> &paths) { d->marks.store(paths); }

void FilePanelTile::measure(const FileItem &item) { d->marks.measure(item, archive()); }

void FilePanelTile::selectSameExtension(bool selecting) { d->marks.selectSameExtension(selecting); }

void FilePanelTile::showMaskSelection(bool selecting) { d->marks.showMaskSelection(selecting); }

// Sort and view -------------------------------------------------------------------------------------------------

FileSort FilePanelTile::sort() const { return d->listing.sort(); }

// The columns are told the sort even when it has not changed, so that the header agrees with the
// listing again after a click on it. Sorting the rows and telling the host are left for a real
// change.
void FilePanelTile::apply(const FileSort &sort)
{
    if (sort == d->listing.sort()) {
        d->columns.showSort(sort);
        return;
    }
    d->columns.showSort(sort);
    d->listing.setSort(sort);
    if (auto *h = m_host.get())
        h->tileDidChange(m_id);
}

PanelView FilePanelTile::panelView() const { return d->views.view(); }

// The new view has to be stored and applied before the scrolling, which brings the cursor row into
// sight in the view now shown. The host hears of real changes only, as choosing the current view
// returns early.
void FilePanelTile::setView(PanelView view)
{
    if (view == d->views.view())
        return;
    d->views.setView(view);
    d->views.applyView();
    d->views.scrollInstantly(cursorRow());
    if (auto *h = m_host.get())
        h->tileDidChange(m_id);
}

bool FilePanelTile::showHidden() const { return d->listing.showHidden(); }

void FilePanelTile::setShowHidden(bool show) { d->listing.setShowHidden(show); }

// Quick view and user commands ----------------------------------------------------------------------------------

FilePanelTile::QuickViewTarget FilePanelTile::quickViewTarget() const
{
    // The path stays at its default when there is no item at the cursor or while an archive is
    // shown, because an item in an archive has no file of its own on disk to show.
    QuickViewTarget target;
    if (const FileItem *item = d->views.cursorItem(); item && !archive()) {
        target.path = item->path;
    }
    return target;
}

// No context inside an archive, whose items are not files a command could be given. Elsewhere
// `cursor` is filled only when there is an item at the cursor, and `otherFolder` only when the
// host knows another file panel.
std::optional<UserCommand::Context> FilePanelTile::userCommandContext() const
{
    if (archive())
        return std::nullopt;
    UserCommand::Context context;
    context.folder = directory();
    for (const FileItem &item : selectedItems())
        context.selected.append(item.path);
    if (const FileItem *item = d->views.cursorItem())
        context.cursor = item->path;
    if (auto *h = m_host.get()) {
        if (FilePanelTile *other = h->previousFilePanel(m_id))
            context.otherFolder = other->directory();
    }
    return context;
}

// Theme, columns, Git, footer -----------------------------------------------------------------------------------

void FilePanelTile::applyTheme()
{
    // The host is checked although config() copes without one: its defaults would name a theme,
    // while a panel without a host is to get none.
    d->views.applyTheme(m_host.get() ? Theme::named(config().theme) : std::nullopt);
}

void FilePanelTile::rebuildColumns() { d->columns.rebuild(); }

void FilePanelTile::refreshGit() { d->details.refreshGit(); }

// The footer is redrawn at once, and the text takes precedence there over the marks and the cursor
// item until std::nullopt takes it away.
void FilePanelTile::setProgressText(const std::optional<QString> &text)
{
    d->listing.setProgressText(text);
    updateFooter();
}

std::optional<QString> FilePanelTile::progressText() const { return d->listing.progressText(); }

// Picks one source for the left part: progress text first, then the marks, then the row at the
// cursor. The three texts start empty, so whatever a source does not supply clears its label; with
// neither progress, marks nor cursor all three go blank.
void FilePanelTile::updateFooter()
{
    const FileListModel *model = d->views.model();
    PanelFooter *footer = d->views.footer();
    QString first;
    QString size;
    QString date;
    const QSet<QString> &marks = model->marked();
    if (const std::optional<QString> &progress = d->listing.progressText()) {
        first = *progress;
    } else if (!marks.isEmpty()) {
        first = tr("%1 selected").arg(QLocale().toString(marks.size()));
        // The total may be unknown, in which case the count of the marks stands alone.
        if (const auto total = d->marks.total())
            size = model->sizeString(*total);
    } else if (const int row = cursorRow(); row >= 0) {
        const FileItem *item = model->item(row);
        if (!item) {
            first = QStringLiteral("..");
        } else {
            first = NativePath::displayText(item->name);
            // The item's own size wins, then a measured one, then the note that measuring is under
            // way, and "Folder" is left for the rest. A folder measured before thus keeps showing
            // its known size while it is measured again.
            if (item->size)
                size = model->sizeString(*item->size);
            else if (const auto measured = model->folderSizes.constFind(item->path);
                     measured != model->folderSizes.constEnd())
                size = model->sizeString(*measured);
            else if (model->measuring.contains(item->path))
                size = tr("Calculating…");
            else
                size = tr("Folder");
            if (item->modified && item->modified->isValid())
                date = FileListModel::dateText(*item->modified);
        }
    }
    footer->nameLabel->setFullText(first);
    footer->sizeLabel->setSteadyText(size, true);
    footer->dateLabel->setSteadyText(date, true);
    // Both counts are of items, so the row ".." is in neither. With 120 items of which 8 pass the
    // filter the label reads "(8 of 120)", and without a filter "(120)".
    const qsizetype all = model->allItems().size();
    const QLocale locale = Localization::locale();
    if (!d->listing.filterText().isEmpty())
        footer->countLabel->setSteadyText(
            tr("(%1 of %2)").arg(locale.toString(qlonglong(model->shownCount())), locale.toString(qlonglong(all))));
    else
        footer->countLabel->setSteadyText(QStringLiteral("(%1)").arg(locale.toString(qlonglong(all))));
    // Unknown free space leaves the label empty. The figure uses the short format whatever size
    // format the model has.
    const std::optional<qint64> available = d->details.availableBytes();
    footer->freeLabel->setSteadyText(
        available ? tr("%1 available").arg(sizeFormatString(SizeFormat::Short, *available)) : QString());
}

// Accessors -----------------------------------------------------------------------------------------------------

FileListModel *FilePanelTile::model() const { return d->views.model(); }
FileTableView *FilePanelTile::tableView() const { return d->views.table(); }
FileGridView *FilePanelTile::gridView() const { return d->views.grid(); }
PanelFooter *FilePanelTile::footer() const { return d->views.footer(); }
FolderWatcher *FilePanelTile::watcher() const { return d->listing.watcher(); }
QString FilePanelTile::pathText() const { return d->views.pathLabel()->fullText(); }
QWidget *FilePanelTile::pathLabel() const { return d->views.pathLabel(); }

QString FilePanelTile::filterLabelText() const
{
    // isHidden() tells whether the label itself was hidden, unlike isVisible(), which is also
    // false while the window is not on screen. The text is therefore right for a panel not shown
    // yet.
    const QLabel *label = d->views.filterLabel();
    return label->isHidden() ? QString() : label->text();
}

// Folder history and favourites ---------------------------------------------------------------------------------

void FilePanelTile::showFolderHistory(QWidget *anchor)
{
    // Without a host the history is limited to 50 entries. The popover is given the window, not
    // the panel, and so may outlive it; hence the guarded pointer in onChoose. A null anchor, as
    // the command passes, places it at the path label.
    TileHost *h = m_host.get();
    auto *popover = new FolderHistoryPopover(h ? h->config().folderHistoryLimit : 50, window());
    popover->setObjectName(QStringLiteral("folderHistoryPopover"));
    QPointer<FilePanelTile> self(this);
    popover->onChoose = [self](const QString &folder) {
        if (self)
            self->navigate(folder, std::nullopt, true);
    };
    popover->popUp(anchor ? anchor : d->views.pathLabel(), window());
}

void FilePanelTile::addToFavorites()
{
    // Copied before the work starts, as the panel may show another folder by the time the write is
    // done; the stored favorite and the message must both name the folder that was current at the
    // call.
    const QString folder = directory();
    // Written off the main thread; the footer tells once it is done.
    StoreSaver::of(SupportFiles::favoritesPath())
        .change([folder] { return Storage::addFavorite(folder); }, this, [this, folder](const Result<void> &added) {
            if (!added) {
                QApplication::beep();
                return;
            }
            PlacesProvider::instance()->invalidate();
            // The root is shown as it is, because its last component would be empty; "/home/docs"
            // is announced as "docs".
            const QString name = folder == QLatin1String("/") ? folder : NativePath::displayText(lastComponent(folder));
            setProgressText(tr("Added “%1” to Favorites").arg(name));
            QPointer<FilePanelTile> self(this);
            // After two seconds the footer goes back to the marks or the item at the cursor. The
            // timer has the panel as its context, so it does not fire once the panel is destroyed.
            QTimer::singleShot(2000, this, [self] {
                if (self)
                    self->setProgressText(std::nullopt);
            });
        });
}
