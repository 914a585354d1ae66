#include "FilePanelTile.h"

#include "Base/NativePath.h"
#include "Config/Permissions.h"
#include "Config/Storage.h"
#include "Config/SupportFiles.h"
#include "Files/DirectoryLister.h"
#include "Config/Theme.h"
#include "FileGridView.h"
#include "FileItemDelegate.h"
#include "FileListModel.h"
#include "Files/Archive.h"
#include "Files/ArchiveLocation.h"
#include "Files/FileFilter.h"
#include "Files/FilterIndex.h"
#include "Files/Git.h"
#include "FileTableView.h"
#include "FolderWatcher.h"
#include "ItemIcons.h"
#include "Layout/NavigationHistory.h"
#include "ListingJob.h"
#include "MarkSet.h"
#include "MaskSelectionDialog.h"
#include "Navigation/FolderHistoryPopover.h"
#include "Navigation/FolderHistoryStore.h"
#include "Navigation/PlacesProvider.h"
#include "Panel/Archives/ArchiveExtraction.h"
#include "Panel/Archives/ArchiveListing.h"
#include "Panel/Archives/ArchiveWriteBack.h"
#include "PanelColors.h"
#include "PanelCommander.h"
#include "PanelFilter.h"
#include "PanelFooter.h"
#include "PathLabel.h"
#include "SearchListing.h"
#include "Preview/QuickLookPanel.h"
#include "Preview/ThumbnailLoader.h"
#include "Support/BackgroundReply.h"
#include "Support/FileProbe.h"
#include "Support/KeyEventBridge.h"
#include "Support/Toast.h"
#include "Tools/FolderSize.h"
#include "Tools/SelectionMask.h"
#include "Transfers/PanelQuestions.h"

#include <QMenu>
#include <QMessageBox>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <fcntl.h>

#include <stop_token>

namespace {

// Up to this many items the filter index is built and a new sort applied at once, on the main thread.
constexpr qsizetype syncLimit = 20000;
constexpr int detailBatch = 64;

const VennadelConfig &defaultConfig()
{
    static const VennadelConfig config;
    return config;
}

const QHash<KeyStroke, Command> &defaultCommandKeymap()
{
    static const QHash<KeyStroke, Command> keymap = defaultConfig().commandKeymap();
    return keymap;
}

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString standardized(const QString &path)
{
    QString result = path;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("/") : result;
}

FileListModel::Details readDetails(const QString &path)
{
    FileListModel::Details details;
    const QByteArray bytes = NativePath::encode(path);
    struct statx status {};
    if (statx(AT_FDCWD, bytes.constData(), AT_SYMLINK_NOFOLLOW, STATX_MODE | STATX_BTIME, &status) == 0) {
        details.permissions = Permissions::string(status.stx_mode & 07777);
        if (status.stx_mask & STATX_BTIME)
            details.created = QDateTime::fromMSecsSinceEpoch(qint64(status.stx_btime.tv_sec) * 1000
                                                             + status.stx_btime.tv_nsec / 1000000);
    }
    char buffer[4096];
    const ssize_t length = lgetxattr(bytes.constData(), "user.xdg.tags", buffer, sizeof buffer);
    if (length > 0) {
        for (const QString &tag : QString::fromUtf8(buffer, length).split(QLatin1Char(','), Qt::SkipEmptyParts))
            details.tags.append(tag.trimmed());
    }
    return details;
}

} // namespace

struct FilePanelTile::Private
{
    FilePanelTile *q = nullptr;
    std::shared_ptr<BackgroundReply> reply;

    QString directory;
    std::optional<ArchiveLocation> archive;
    std::optional<SearchListing> results;
    quint64 archiveRequest = 0;
    // False while going back or forward into an archive: that move is not recorded again.
    bool recordingArchive = true;
    FileSort sort;
    PanelView view = PanelView::Automatic;
    bool showHidden = false;
    bool showsThumbnails = false;
    NavigationHistory navigation;
    bool closed = false;

    FileListModel *model = nullptr;
    FileItemDelegate *delegate = nullptr;
    FileTableView *table = nullptr;
    FileGridView *grid = nullptr;
    PathLabel *pathLabel = nullptr;
    QLabel *filterLabel = nullptr;
    PanelFooter *footer = nullptr;
    PanelColors colors;

    // Listing.
    std::shared_ptr<ListingJob> loading;
    QString loadingKey;
    quint64 loadGeneration = 0;
    bool reloadAfterLoading = false;
    std::optional<QString> shownKey;
    bool showingReadProgress = false;
    bool showingReadFailure = false;
    std::optional<QString> progressText;

    // Where the cursor was before the rows changed, to find its item again quickly.
    int cursorHint = -1;
    // The cursor item's place in the listing while only the filter changes.
    std::optional<qsizetype> cursorListingIndex;
    quint64 marksCheckedVersion = 0;
    // The footer's summary of the marks, kept while marks, listing and sizes stay the same.
    struct MarksSummary
    {
        quint64 revision = 0;
        quint64 version = 0;
        qsizetype sizes = -1;
        std::optional<qint64> total;
        bool sameKey(const MarksSummary &other) const
        {
            return revision == other.revision && version == other.version && sizes == other.sizes;
        }
    };
    MarksSummary marksSummary;
    quint64 viewGeneration = 0;

    // Filter.
    QString filterText;
    std::shared_ptr<const FilterIndex> filterIndex;
    bool indexing = false;
    quint64 listingVersion = 0;

    // Marks and measuring.
    std::optional<bool> markingWithShift;
    QHash<QString, std::shared_ptr<std::stop_source>> measuring;

    // Watching, Git, free space, sorting, details.
    FolderWatcher *watcher = nullptr;
    quint64 gitGeneration = 0;
    std::shared_ptr<std::stop_source> gitStop;
    std::optional<qint64> availableBytes;
    quint64 spaceGeneration = 0;
    quint64 sortGeneration = 0;
    QHash<QString, FileListModel::Details> details;
    QSet<QString> detailRequests;
    QStringList detailQueue;
    bool detailReading = false;

    // Thumbnails and the floating preview.
    ThumbnailLoader *thumbnails = nullptr;
    QPointer<QuickLookPanel> quickLook;
    int thumbnailSize() const { return int(80 * grid->devicePixelRatioF()); }
    QStringList previewPaths() const;
    void previewOrMeasure();

    // Cursor following.
    QElapsedTimer lastCursorMove;
    QTimer cursorFollowing;

    TileHost *host() const;
    const VennadelConfig &config() const
    {
        TileHost *h = host();
        return h ? h->config() : defaultConfig();
    }

    // Rows.
    int rowCount() const { return model->rowCount(); }
    const FileItem *cursorItem() const { return model->item(q->cursorRow()); }
    QSet<QString> cursorName() const
    {
        const FileItem *item = cursorItem();
        return item ? QSet<QString>{ item->name } : QSet<QString>{};
    }

    void setAllItems(FileItems items);
    // Drops the marks of items no longer listed (in the background for a long listing).
    void keepListedMarks();
    struct Filtered
    {
        bool ready = true;
        std::optional<std::vector<qint32>> shown;
    };
    Filtered filtered(const QString &text);
    void showRows(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
                  bool keepingScroll);
    void finishLoading(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
                       bool keepingScroll);
    void applyView();
    bool automaticThumbnails(bool automatic);
    void cancelLoading();
    void applyResult(quint64 generation, const QString &key, bool isNew, const std::optional<QString> &selecting,
                     const std::function<void()> &then, const FileSort &sortAtStart, ListingJob::Result result);
    void applyPartial(quint64 generation, const std::shared_ptr<ListingJob> &job,
                      const std::shared_ptr<std::optional<QString>> &pending, const FileItems &items);
    void cannotReadAgain(const Error &error, const QString &folder);
    void showReadError(const Error &error);
    void showPath();
    void refreshAvailableSpace();
    void startWatching();
    void resort();

    struct Anchor
    {
        std::optional<QString> name;
        int offset = 0;
        int row = -1;
    };
    std::optional<Anchor> scrollAnchor() const;
    void restoreScroll(const Anchor &anchor);
    void scrollInstantly(int row);
    bool gridShown() const { return view == PanelView::Brief || showsThumbnails; }

    // Marks.
    void storeMarks(QSet<QString> marks);
    void moveCursor(int jump, bool extending);
    void moveMarking(int target, bool including);
    void toggleMarkAndMoveDown(bool measuring);
    void markAll();
    void stopMeasuring();
    void sizeDidChange(const QString &path);
    QList<const FileItem *> maskCandidates() const;
    int showMarks(const std::optional<SelectionMask> &mask, bool selecting, const QSet<QString> &from);
    void reportMaskSelection(int count, bool selecting);
    void showTransient(const QString &text);
    // The size of the marked items (measured folders included); for a long listing it is summed in the
    // background and none until then.
    std::optional<qint64> marksTotal();

    // Keys and navigation.
    bool handleFilterKey(const KeyStroke &stroke, const QString &text);
    void openRow(int row);
    void goToParent();
    void goBack(bool forward);
    // Archives.
    void loadArchive(const std::optional<QString> &selecting, const std::function<void()> &then);
    bool openThroughArchive(const QString &path, const std::optional<QString> &selecting, bool recording = true);
    void openAsFile(const QString &name);
    void followCursorSoon();
    void followCursor();

    // Columns.
    void saveColumnWidth(int logical, int width);
    QMenu *headerMenu();
    void toggleColumn(PanelColumn column);
    void headerClicked(int logical);
    void showSortInHeader();
    const FileListModel::Details *detailsOf(const FileItem &item);
    void readDetailsSoon();
};

TileHost *FilePanelTile::Private::host() const
{
    return q->m_host.get();
}

FilePanelTile::FilePanelTile(const TileID &id, const QString &directory, std::optional<FileSort> sort,
                             std::optional<PanelView> view, TileHost *host, QWidget *parent)
    : Tile(parent)
    , m_id(id)
    , m_host(host)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->reply = std::make_shared<BackgroundReply>(this);
    d->directory = standardized(directory);
    d->sort = sort.value_or(FileSort());
    d->view = view.value_or(PanelView::Automatic);
    d->showHidden = d->config().showHiddenFiles;

    d->model = new FileListModel(this);
    d->model->setDirectory(d->directory);
    d->model->details = [this](const FileItem &item) { return d->detailsOf(item); };
    d->delegate = new FileItemDelegate(d->model, this);
    d->delegate->setLocation([this](const QString &path) { return d->results ? d->results->location(path) : QString(); });

    d->pathLabel = new PathLabel(Qt::ElideLeft, this);
    d->pathLabel->setAccessibleName(tr("Folder"));
    d->filterLabel = new QLabel(this);
    d->filterLabel->setTextFormat(Qt::PlainText);
    d->filterLabel->setAccessibleName(tr("Filter"));
    d->filterLabel->hide();
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    small.setWeight(QFont::DemiBold);
    d->pathLabel->setFont(small);
    d->filterLabel->setFont(small);

    d->table = new FileTableView(this);
    d->table->setModel(d->model);
    d->table->setItemDelegate(d->delegate);
    d->grid = new FileGridView(d->model, this);
    d->grid->hide();
    d->footer = new PanelFooter(this);

    auto *pathRow = new QHBoxLayout;
    pathRow->setContentsMargins(8, 5, 60, 0);
    pathRow->setSpacing(8);
    pathRow->addWidget(d->pathLabel, 1);
    pathRow->addWidget(d->filterLabel);
    auto *views = new QGridLayout;
    views->setContentsMargins(0, 0, 0, 0);
    views->addWidget(d->table, 0, 0);
    views->addWidget(d->grid, 0, 0);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(pathRow);
    layout->addSpacing(4);
    layout->addLayout(views, 1);
    layout->addWidget(divider);
    layout->addWidget(d->footer);
    setFocusProxy(d->table);

    d->table->onKey = [this](QKeyEvent *event) { return handle(event); };
    d->table->onMarkingClick = [this](int row, bool toggling) { click(row, toggling); };
    d->table->onEmptyClick = [this] {
        if (cursorRow() < 0 && d->rowCount() > 0)
            setCursorRow(0);
    };
    d->table->onOpen = [this](int row) { d->openRow(row); };
    d->grid->cursorRow = [this] { return cursorRow(); };
    d->grid->isFocused = [this] { return d->table->hasFocus(); };
    d->grid->onPress = [this](int row, Qt::KeyboardModifiers modifiers) {
        d->table->setFocus(Qt::MouseFocusReason);
        if (row < 0)
            return;
        if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))
            click(row, bool(modifiers & Qt::ControlModifier));
        else
            setCursorRow(row);
    };
    d->grid->onOpen = [this](int row) { d->openRow(row); };
    d->grid->thumbnail = [this](const FileItem &item) {
        return d->showsThumbnails && d->thumbnails ? d->thumbnails->cached(item.path, d->thumbnailSize()) : QImage();
    };
    d->grid->wantThumbnails = [this](const QList<const FileItem *> &items) {
        if (!d->showsThumbnails)
            return;
        QStringList paths;
        for (const FileItem *item : items) {
            if (ThumbnailLoader::canThumbnail(ItemIcons::mimeName(item->name)))
                paths.append(item->path);
        }
        if (paths.isEmpty())
            return;
        // The loader (and its thumbnailer connection) is made when a panel first shows thumbnails.
        if (!d->thumbnails) {
            d->thumbnails = new ThumbnailLoader(this);
            connect(d->thumbnails, &ThumbnailLoader::thumbnailReady, this, [this] {
                if (d->showsThumbnails)
                    d->grid->viewport()->update();
            });
        }
        d->thumbnails->request(paths, d->thumbnailSize(), d->loadGeneration);
    };
    connect(d->table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        d->grid->viewport()->update();
        updateFooter();
        d->followCursorSoon();
    });
    d->cursorFollowing.setSingleShot(true);
    d->cursorFollowing.setInterval(120);
    connect(&d->cursorFollowing, &QTimer::timeout, this, [this] { d->followCursor(); });
    QHeaderView *header = d->table->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this, [this](const QPoint &point) {
        d->headerMenu()->popup(d->table->horizontalHeader()->mapToGlobal(point));
    });
    connect(header, &QHeaderView::sectionClicked, this, [this](int logical) { d->headerClicked(logical); });
    connect(header, &QHeaderView::sectionResized, this,
            [this](int logical, int, int width) { d->saveColumnWidth(logical, width); });

    rebuildColumns();
    applyTheme();
    load();
}

FilePanelTile::~FilePanelTile()
{
    d->reply->detach();
    // The views are destroyed after the panel's own state: none of their signals may reach it any more.
    QObject::disconnect(d->table->selectionModel(), nullptr, this, nullptr);
    QObject::disconnect(d->table->horizontalHeader(), nullptr, this, nullptr);
    d->model->details = {};
    d->table->onKey = {};
    d->table->onMarkingClick = {};
    d->table->onEmptyClick = {};
    d->table->onOpen = {};
    d->grid->cursorRow = {};
    d->grid->isFocused = {};
    d->grid->onPress = {};
    d->grid->onOpen = {};
    d->table->onDrop = {};
    d->table->onStartDrag = {};
    d->table->onContextMenu = {};
    d->table->isDropRow = {};
    d->grid->isDropRow = {};
    d->grid->onDrop = {};
    d->grid->onStartDrag = {};
    d->grid->onContextMenu = {};
    if (!d->closed) {
        if (d->loading)
            d->loading->cancel();
        for (const auto &stop : std::as_const(d->measuring))
            stop->request_stop();
        if (d->gitStop)
            d->gitStop->request_stop();
    }
}

QString FilePanelTile::directory() const { return d->directory; }

TileState FilePanelTile::state() const
{
    return TileState::filePanel(d->directory, d->sort, d->view);
}

void FilePanelTile::focus()
{
    if (d->model->git())
        refreshGit();
    d->table->setFocus(Qt::OtherFocusReason);
    if (d->rowCount() > 0 && cursorRow() < 0) {
        setCursorRow(0);
    }
}

void FilePanelTile::close()
{
    if (d->closed)
        return;
    d->closed = true;
    d->cancelLoading();
    if (d->quickLook)
        d->quickLook->close();
    if (d->watcher) {
        d->watcher->stop();
        d->watcher->deleteLater();
        d->watcher = nullptr;
    }
    d->stopMeasuring();
    if (d->gitStop)
        d->gitStop->request_stop();
    ++d->gitGeneration;
    ++d->spaceGeneration;
    ++d->sortGeneration;
    d->reply->detach();
}

QString FilePanelTile::address() const { return d->archive ? d->archive->address() : d->directory; }

// Listing ------------------------------------------------------------------------------------------------------

void FilePanelTile::Private::cancelLoading()
{
    if (loading)
        loading->cancel();
    loading.reset();
    reloadAfterLoading = false;
    ++loadGeneration;
}

void FilePanelTile::load(const std::optional<QString> &selecting, std::function<void()> then)
{
    if (d->closed)
        return;
    if (d->archive) {
        d->loadArchive(selecting, then);
        return;
    }
    const QString key = d->results ? QStringLiteral("results:") + d->directory : d->directory;
    if (d->loading && d->loadingKey == key && !selecting && !then) {
        d->reloadAfterLoading = true;
        return;
    }
    d->cancelLoading();
    d->showPath();
    const quint64 generation = ++d->loadGeneration;
    const FileSort sortAtStart = d->sort;
    const bool isNew = d->shownKey != key;
    auto job = d->results
        ? std::make_shared<ListingJob>(d->reply,
                                       [paths = d->results->paths, sort = d->sort](std::stop_token stop) {
                                           Result<FileItems> listed = DirectoryLister::items(
                                               paths, sort, 0.5, 0.15, stop, [](const FileItems &) {});
                                           return ListingJob::Result{ listed.valueOr({}), std::nullopt, nullptr };
                                       })
        : std::make_shared<ListingJob>(d->reply, key, d->showHidden, d->sort);
    auto pending = std::make_shared<std::optional<QString>>(selecting);
    std::weak_ptr<ListingJob> weakJob = job;
    job->start(
        [this, generation, weakJob, pending, isNew](const FileItems &items) {
            if (isNew)
                d->applyPartial(generation, weakJob.lock(), pending, items);
        },
        [this, generation, key, isNew, selecting, then, sortAtStart](ListingJob::Result result) {
            d->applyResult(generation, key, isNew, selecting, then, sortAtStart, std::move(result));
        });
    // A new listing waits a moment so that a fast folder is shown without an empty step between; a reload keeps
    // the old rows meanwhile and so waits less.
    if (auto result = job->wait(std::chrono::milliseconds(isNew ? 25 : 20))) {
        d->applyResult(generation, key, isNew, selecting, then, sortAtStart, std::move(*result));
        return;
    }
    d->loading = job;
    d->loadingKey = key;
    if (isNew) {
        d->setAllItems({});
        d->showRows(std::nullopt, {}, false);
        d->showingReadProgress = true;
        d->progressText = d->results ? tr("Checking the items found…") : tr("Reading the folder…");
        updateFooter();
    }
}

void FilePanelTile::Private::applyPartial(quint64 generation, const std::shared_ptr<ListingJob> &job,
                                          const std::shared_ptr<std::optional<QString>> &pending,
                                          const FileItems &items)
{
    if (closed || generation != loadGeneration || !job || job != loading)
        return;
    const QSet<QString> previous = cursorName();
    setAllItems(items);
    showRows(*pending, previous, false);
    if (*pending) {
        const FileItem *item = cursorItem();
        if (item && item->name == **pending)
            pending->reset();
    }
    showingReadProgress = true;
    progressText = FilePanelTile::tr("Reading the folder… %1 items").arg(QLocale().toString(items.size()));
    q->updateFooter();
}

void FilePanelTile::Private::applyResult(quint64 generation, const QString &key, bool isNew,
                                         const std::optional<QString> &selecting, const std::function<void()> &then,
                                         const FileSort &sortAtStart, ListingJob::Result result)
{
    if (closed || generation != loadGeneration)
        return;
    const QSet<QString> previous = cursorName();
    loading.reset();
    if (result.error && !isNew) {
        cannotReadAgain(*result.error, key);
        if (then)
            then();
        return;
    }
    if (showingReadFailure) {
        showingReadFailure = false;
        progressText.reset();
    }
    shownKey = key;
    FileItems items = std::move(result.items);
    if (!(sort == sortAtStart) && items.size() <= syncLimit)
        items = sort.apply(std::move(items));
    const bool needsSorting = !(sort == sortAtStart) && items.size() > syncLimit;
    setAllItems(std::move(items));
    if (showingReadProgress) {
        showingReadProgress = false;
        progressText.reset();
    }
    if (result.error)
        showReadError(*result.error);
    finishLoading(selecting, previous, !isNew);
    if (needsSorting)
        resort();
    if (then)
        then();
    if (reloadAfterLoading) {
        reloadAfterLoading = false;
        q->load();
    }
}

void FilePanelTile::Private::setAllItems(FileItems items)
{
    if (const int row = q->cursorRow(); row >= 0)
        cursorHint = row;
    ++listingVersion;
    filterIndex.reset();
    indexing = false;
    model->setListing(std::move(items), std::nullopt, false);
}

void FilePanelTile::Private::finishLoading(const std::optional<QString> &selecting,
                                           const QSet<QString> &previouslySelected, bool keepingScroll)
{
    if (auto *h = host())
        h->tileDidShowLocation(q->m_id);
    details.clear();
    detailRequests.clear();
    detailQueue.clear();
    applyView();
    refreshAvailableSpace();
    if (!keepingScroll)
        footer->resetWidths();
    showRows(selecting, previouslySelected, keepingScroll);
    startWatching();
    q->refreshGit();
}

bool FilePanelTile::Private::automaticThumbnails(bool automatic)
{
    if (!automatic)
        return view == PanelView::Thumbnails;
    auto decide = [](const FileItems &items) {
        QStringList files;
        for (const FileItem &item : items) {
            if (!item.isDirectory)
                files.append(item.name);
        }
        return panelViewShowsThumbnails(PanelView::Automatic, files);
    };
    const FileItems &all = model->allItems();
    if (all.size() <= syncLimit)
        return decide(all);
    // A long listing is looked at in the background; the view follows when the answer comes.
    const quint64 generation = ++viewGeneration;
    const quint64 version = listingVersion;
    BackgroundReply::run(reply, [items = all, decide] { return decide(items); },
                         [this, generation, version](bool thumbnails) {
                             if (closed || generation != viewGeneration || version != listingVersion
                                 || view != PanelView::Automatic || thumbnails == showsThumbnails)
                                 return;
                             showsThumbnails = thumbnails;
                             applyView();
                         });
    return showsThumbnails;
}

void FilePanelTile::Private::applyView()
{
    showsThumbnails = automaticThumbnails(view == PanelView::Automatic);
    const bool brief = view == PanelView::Brief;
    for (int column = FileListModel::Kind; column < FileListModel::ColumnCount; ++column) {
        const bool configured = config().columns.contains(PanelColumn(column - FileListModel::Kind));
        table->setColumnHidden(column, brief || !configured);
    }
    const bool showGrid = brief || showsThumbnails;
    if (showGrid) {
        grid->setMode(brief ? GridGeometry::Mode::Brief : GridGeometry::Mode::Icons);
        grid->setColors(colors);
        grid->show();
        grid->raise();
        grid->scrollToRow(q->cursorRow());
    } else {
        grid->hide();
    }
}

FilePanelTile::Private::Filtered FilePanelTile::Private::filtered(const QString &text)
{
    if (text.isEmpty())
        return {};
    const FileItems &all = model->allItems();
    auto matches = [&](const FilterIndex &index) {
        std::vector<qint32> shown;
        const QList<qsizetype> found = index.matches(text);
        shown.reserve(size_t(found.size()));
        for (const qsizetype at : found)
            shown.push_back(qint32(at));
        return Filtered{ true, std::move(shown) };
    };
    if (filterIndex && filterIndex->count() == all.size())
        return matches(*filterIndex);
    auto names = [](const FileItems &items) {
        QStringList list;
        list.reserve(items.size());
        for (const FileItem &item : items)
            list.append(item.name);
        return list;
    };
    if (all.size() <= syncLimit) {
        filterIndex = std::make_shared<const FilterIndex>(names(all));
        return matches(*filterIndex);
    }
    // A scan of a long listing would hold the main thread: its index is built in the background and the rows
    // are shown through it once it is ready.
    if (!indexing) {
        indexing = true;
        const quint64 version = listingVersion;
        BackgroundReply::run(
            reply, [items = all, names] { return std::make_shared<const FilterIndex>(names(items)); },
            [this, version](std::shared_ptr<const FilterIndex> index) {
                if (closed || version != listingVersion)
                    return;
                indexing = false;
                filterIndex = std::move(index);
                if (!filterText.isEmpty())
                    q->setFilter(filterText);
            });
    }
    return Filtered{ false, {} };
}

bool FilePanelTile::showsParentRow() const
{
    return d->filterText.isEmpty() && (d->archive || d->results || d->directory != QLatin1String("/"));
}

void FilePanelTile::Private::showRows(const std::optional<QString> &selecting, const QSet<QString> &previouslySelected,
                                      bool keepingScroll)
{
    const std::optional<Anchor> anchor = keepingScroll ? scrollAnchor() : std::nullopt;
    if (const int current = q->cursorRow(); current >= 0)
        cursorHint = current;
    model->setFilterText(filterText);
    Filtered result = filtered(filterText);
    if (result.ready)
        model->setShown(std::move(result.shown), q->showsParentRow());
    if (filterText.isEmpty()) {
        filterLabel->clear();
        filterLabel->hide();
    } else {
        filterLabel->setText(FilePanelTile::tr("Filter: %1").arg(filterText));
        filterLabel->show();
    }
    if (marksCheckedVersion != listingVersion) {
        marksCheckedVersion = listingVersion;
        keepListedMarks();
    }
    int row = -1;
    const std::optional<qsizetype> listingIndex = std::exchange(cursorListingIndex, std::nullopt);
    if (selecting)
        row = model->rowOfName(*selecting, cursorHint);
    if (row < 0 && listingIndex) {
        const int found = model->rowOfListingIndex(*listingIndex);
        const FileItem *item = model->item(found);
        if (item && previouslySelected.contains(item->name))
            row = found;
    }
    if (row < 0) {
        for (const QString &name : previouslySelected) {
            const int found = model->rowOfName(name, cursorHint);
            if (found >= 0 && (row < 0 || found < row))
                row = found;
        }
    }
    if (row < 0) {
        if (rowCount() == 0) {
            table->selectionModel()->clear();
            q->updateFooter();
            return;
        }
        row = 0;
    }
    q->setCursorRow(row);
    const FileItem *item = model->item(row);
    const bool sameItem = previouslySelected.isEmpty() ? row == 0
                                                       : (item && previouslySelected.contains(item->name));
    if (anchor && !selecting && sameItem)
        restoreScroll(*anchor);
    else
        scrollInstantly(row);
    q->updateFooter();
}

void FilePanelTile::Private::keepListedMarks()
{
    const QSet<QString> &marks = model->marked();
    if (marks.isEmpty())
        return;
    auto kept = [](const FileItems &items, const QSet<QString> &marks) -> std::optional<QSet<QString>> {
        qsizetype listed = 0;
        for (const FileItem &item : items)
            listed += marks.contains(item.path) ? 1 : 0;
        if (listed == marks.size())
            return std::nullopt;
        QSet<QString> result;
        for (const FileItem &item : items) {
            if (marks.contains(item.path))
                result.insert(item.path);
        }
        return result;
    };
    if (model->allItems().size() <= syncLimit) {
        if (auto result = kept(model->allItems(), marks))
            storeMarks(std::move(*result));
        return;
    }
    const quint64 version = listingVersion;
    const quint64 marksRevision = model->marksRevision();
    BackgroundReply::run(reply, [kept, items = model->allItems(), marks] { return kept(items, marks); },
                         [this, version, marksRevision](std::optional<QSet<QString>> result) {
                             if (closed || !result || version != listingVersion
                                 || marksRevision != model->marksRevision())
                                 return;
                             storeMarks(std::move(*result));
                         });
}

std::optional<FilePanelTile::Private::Anchor> FilePanelTile::Private::scrollAnchor() const
{
    if (rowCount() == 0)
        return std::nullopt;
    const int height = table->verticalHeader()->defaultSectionSize();
    const int top = table->verticalScrollBar()->value();
    const int row = std::max(0, top / std::max(1, height));
    Anchor anchor;
    anchor.row = row;
    if (const FileItem *item = model->item(row))
        anchor.name = item->name;
    anchor.offset = top - row * height;
    return anchor;
}

void FilePanelTile::Private::restoreScroll(const Anchor &anchor)
{
    int row = -1;
    if (anchor.name)
        row = model->rowOfName(*anchor.name, anchor.row);
    else if (model->showsParentRow())
        row = 0;
    if (row < 0)
        return;
    const int height = table->verticalHeader()->defaultSectionSize();
    table->verticalScrollBar()->setValue(std::max(0, row * height + anchor.offset));
}

void FilePanelTile::Private::scrollInstantly(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    if (gridShown()) {
        grid->scrollToRow(row);
        return;
    }
    table->scrollTo(model->index(row, 0), QAbstractItemView::EnsureVisible);
}

void FilePanelTile::Private::cannotReadAgain(const Error &error, const QString &folder)
{
    if (error.code() == ENOENT || error.code() == ENOTDIR) {
        const QString candidate = FileProbe::nearestFolder(parentOf(folder), 0.25);
        showingReadFailure = false;
        q->navigate(candidate, std::nullopt, true);
        const QString text = FilePanelTile::tr("“%1” is no longer there.")
                                 .arg(NativePath::displayText(lastComponent(folder)));
        progressText = text;
        q->updateFooter();
        QPointer<FilePanelTile> self(q);
        QTimer::singleShot(4000, q, [self, text] {
            if (self && self->d->progressText == text)
                self->setProgressText(std::nullopt);
        });
        return;
    }
    showingReadFailure = true;
    progressText = FilePanelTile::tr("The folder can't be read: %1").arg(error.text());
    q->updateFooter();
}

void FilePanelTile::Private::showReadError(const Error &error)
{
    // The panel shows the empty listing; the footer says why, until a later listing succeeds.
    showingReadFailure = true;
    progressText = FilePanelTile::tr("The folder can't be read: %1").arg(error.text());
}

void FilePanelTile::Private::showPath()
{
    const QString home = QDir::homePath();
    if (results) {
        pathLabel->setFullText(results->title);
        return;
    }
    if (archive) {
        pathLabel->setFullText(NativePath::displayText(archive->displayPath(home)));
        return;
    }
    QString text = directory;
    if (text == home)
        text = QStringLiteral("~");
    else if (text.startsWith(home + QLatin1Char('/')))
        text = QStringLiteral("~") + text.mid(home.size());
    text = NativePath::displayText(text);
    const auto &git = model->git();
    if (git && git->directory == directory)
        text += QStringLiteral("  \u2387 ") + git->status.branch.value_or(FilePanelTile::tr("detached HEAD"));
    pathLabel->setFullText(text);
}

void FilePanelTile::Private::refreshAvailableSpace()
{
    const quint64 generation = ++spaceGeneration;
    const QString folder = directory;
    BackgroundReply::run(
        reply,
        [folder]() -> std::optional<qint64> {
            struct statvfs status {};
            if (statvfs(NativePath::encode(folder).constData(), &status) != 0)
                return std::nullopt;
            return qint64(status.f_bavail) * qint64(status.f_frsize);
        },
        [this, generation, folder](std::optional<qint64> bytes) {
            if (closed || generation != spaceGeneration || folder != directory)
                return;
            availableBytes = bytes;
            q->updateFooter();
        });
}

void FilePanelTile::Private::startWatching()
{
    if (watcher && watcher->folder() == directory)
        return;
    QPointer<FilePanelTile> self(q);
    auto *created = new FolderWatcher(
        directory, model->allItems().size(),
        [self] {
            if (!self)
                return false;
            const QWindow *window = self->window()->windowHandle();
            return self->isVisible() && window && window->isExposed()
                && !(window->windowStates() & Qt::WindowMinimized);
        },
        [self] {
            if (self)
                self->load();
        },
        q);
    if (watcher) {
        watcher->stop();
        watcher->deleteLater();
    }
    watcher = created;
}

// Loading entry points ------------------------------------------------------------------------------------------

void FilePanelTile::navigate(const QString &folder, const std::optional<QString> &selecting, bool recording)
{
    const QString target = standardized(folder);
    const QString here = address();
    if (recording && (target != here || d->results)) {
        NavigationHistory::Place place{ here, std::nullopt };
        if (const FileItem *item = d->cursorItem())
            place.selected = item->name;
        d->navigation.leave(place);
    }
    if (target != here) {
        d->stopMeasuring();
        d->model->setMarked({});
    }
    d->archive.reset();
    d->results.reset();
    ++d->archiveRequest;
    d->filterText.clear();
    d->directory = target;
    d->model->setDirectory(target);
    FolderHistoryStore::record(target);
    load(selecting);
    if (auto *h = m_host.get())
        h->tileDidChange(m_id);
}

bool FilePanelTile::open(const QString &address)
{
    if (address.isEmpty() || !address.startsWith(QLatin1Char('/')))
        return false;
    const QString path = standardized(address);
    const auto answer = FileProbe::probe(path, 0.25);
    if (!answer || (answer->exists && answer->isFolder)) {
        navigate(path);
        return true;
    }
    if (answer->exists) {
        navigate(parentOf(path), lastComponent(path));
        return true;
    }
    if (d->openThroughArchive(path, std::nullopt))
        return true;
    navigate(FileProbe::nearestFolder(parentOf(path), 0.25));
    return true;
}

// Search results --------------------------------------------------------------------------------------------

const SearchListing *FilePanelTile::searchResults() const
{
    return d->results ? &*d->results : nullptr;
}

void FilePanelTile::showSearchResults(const QList<SearchResult> &results, const SearchCriteria &criteria,
                                      const QString &folder)
{
    NavigationHistory::Place place{ address(), std::nullopt };
    if (const FileItem *item = d->cursorItem())
        place.selected = item->name;
    d->navigation.leave(place);
    SearchListing listing = SearchListing::make(results, criteria, folder);
    const std::optional<QString> first
        = listing.paths.isEmpty() ? std::nullopt : std::optional(lastComponent(listing.paths.first()));
    d->archive.reset();
    ++d->archiveRequest;
    d->stopMeasuring();
    d->filterText.clear();
    d->directory = standardized(folder);
    d->model->setDirectory(d->directory);
    const int leftOut = listing.leftOut;
    d->results = std::move(listing);
    load(first);
    if (auto *h = m_host.get())
        h->tileDidChange(m_id);
    if (leftOut > 0)
        Toast::show(tr("%1 items inside archives aren't shown in the panel.").arg(QLocale().toString(leftOut)), {},
                    window());
}

void FilePanelTile::renameSearchResult(const QString &from, const QString &to)
{
    if (!d->results)
        return;
    const qsizetype index = d->results->paths.indexOf(from);
    if (index >= 0)
        d->results->paths[index] = to;
}

// Archives ------------------------------------------------------------------------------------------------------

const ArchiveLocation *FilePanelTile::archive() const
{
    return d->archive ? &*d->archive : nullptr;
}

void FilePanelTile::Private::loadArchive(const std::optional<QString> &selecting, const std::function<void()> &then)
{
    cancelLoading();
    showPath();
    const QSet<QString> previous = cursorName();
    const QString key = archive->address();
    const bool isNew = shownKey != key;
    shownKey = key;
    if (showingReadFailure || showingReadProgress) {
        showingReadFailure = false;
        showingReadProgress = false;
        progressText.reset();
    }
    setAllItems(archive->items(showHidden, sort));
    finishLoading(selecting, previous, !isNew);
    if (then)
        then();
}

void FilePanelTile::enterArchive(const QString &path, const QString &folder, const std::optional<QString> &selecting,
                                 std::function<void()> then)
{
    if (d->closed)
        return;
    ArchiveListing::Request request;
    request.extractionFolder = ArchiveExtraction::extractionFolder(this);
    const std::optional<QString> inner = d->archive ? d->archive->entryPath(path) : std::nullopt;
    if (inner) {
        request.archive = d->archive->archive;
        request.path = d->archive->path;
        request.known = std::make_shared<const ArchiveLocation>(*d->archive);
        request.folder = folder.isEmpty() ? *inner : *inner + QLatin1Char('/') + folder;
        request.outer = d->archive->outer;
        request.entryInOuter = d->archive->entryInOuter;
    } else {
        request.archive = standardized(path);
        request.path = request.archive;
        request.folder = folder;
    }
    const quint64 number = ++d->archiveRequest;
    const QString name = lastComponent(path);
    const QString opening = tr("Opening “%1”…").arg(NativePath::displayText(name));
    setProgressText(opening);
    NavigationHistory::Place left{ address(), std::nullopt };
    if (const FileItem *item = d->cursorItem())
        left.selected = item->name;
    const bool wasInArchive = d->archive.has_value();
    const bool recording = std::exchange(d->recordingArchive, true);
    auto apply = [this, number, name, opening, left, wasInArchive, recording, selecting, then,
                  holder = request.archive](ListingJob::Result result) {
        if (d->closed || number != d->archiveRequest)
            return;
        if (d->progressText == opening)
            setProgressText(std::nullopt);
        if (result.error) {
            if (result.error->code() == Error::Encrypted)
                PanelQuestions::showError(this, *result.error);
            else
                d->openAsFile(name);
            return;
        }
        if (!wasInArchive && recording)
            d->navigation.leave(left);
        d->stopMeasuring();
        if (TileHost *h = m_host.get()) {
            ArchiveWriteBack *writeBack = ArchiveWriteBack::of(h->hostObject());
            for (const ArchiveListing::Nested &nested : result.archive->nested)
                writeBack->track(nested.copy, nested.archive, nested.entryPath, nested.stamp);
        }
        if (!wasInArchive) {
            d->directory = parentOf(holder);
            d->model->setDirectory(d->directory);
        }
        showArchive(result.archive->location, selecting);
        if (then)
            then();
        if (auto *h = m_host.get())
            h->tileDidChange(m_id);
    };
    auto job = std::make_shared<ListingJob>(d->reply, [request](std::stop_token stop) {
        ListingJob::Result result;
        Result<ArchiveListing::Entered> entered = ArchiveListing::enter(request, stop);
        if (entered)
            result.archive = std::make_shared<const ArchiveListing::Entered>(std::move(entered).value());
        else
            result.error = entered.error();
        return result;
    });
    job->start([](const FileItems &) {}, apply);
    if (auto result = job->wait(std::chrono::milliseconds(25)))
        apply(std::move(*result));
}

void FilePanelTile::showArchive(const ArchiveLocation &location, const std::optional<QString> &selecting)
{
    // The window's write-backs of this archive reach the panel from now on.
    if (TileHost *h = m_host.get())
        ArchiveWriteBack::of(h->hostObject())->follow(this);
    d->archive = location;
    d->model->setMarked({});
    d->filterText.clear();
    load(selecting);
}

void FilePanelTile::reloadAfterChange()
{
    if (!PanelCommander::of(this)->isRenaming())
        load();
}

void FilePanelTile::editFiles(const QStringList &files)
{
    PanelCommander::of(this)->editFiles(files);
}

void FilePanelTile::rereadArchive(const QString &archivePath, const QString &status)
{
    if (!d->archive || d->archive->archive != archivePath)
        return;
    const quint64 number = d->archiveRequest;
    BackgroundReply::run(
        d->reply, [archivePath] { return Archive::list(archivePath); },
        [this, number, archivePath, status](Result<Archive::Listing> listed) {
            if (d->closed || !listed || number != d->archiveRequest || !d->archive
                || d->archive->archive != archivePath)
                return;
            QSet<QString> chosen;
            for (const FileItem &item : selectedItems())
                chosen.insert(item.name);
            d->archive->entries = std::make_shared<const ArchiveEntries>(std::move(listed->entries));
            d->setAllItems(d->archive->items(d->showHidden, d->sort));
            d->showRows(std::nullopt, chosen, false);
            setProgressText(status);
            QPointer<FilePanelTile> self(this);
            QTimer::singleShot(3000, this, [self, status] {
                if (self && self->progressText() == status)
                    self->setProgressText(std::nullopt);
            });
        });
}

bool FilePanelTile::Private::openThroughArchive(const QString &path, const std::optional<QString> &selecting,
                                                bool recording)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        prefix += QLatin1Char('/') + parts[i];
        if (!Archive::isArchive(parts[i]))
            continue;
        const auto answer = FileProbe::probe(prefix, 0.25);
        if (!answer || !answer->exists)
            return false;
        if (answer->isFolder)
            continue;
        recordingArchive = recording;
        q->enterArchive(prefix, parts.mid(i + 1).join(QLatin1Char('/')), selecting);
        return true;
    }
    return false;
}

void FilePanelTile::Private::openAsFile(const QString &name)
{
    const int row = model->rowOfName(name, cursorHint);
    if (row >= 0)
        PanelCommander::of(q)->open(row);
}

// Commands ------------------------------------------------------------------------------------------------------

namespace {

enum Jump { First, Last, PageUp, PageDown };

bool keepsShiftRun(Command command)
{
    switch (command) {
    case Command::MarkUp:
    case Command::MarkDown:
    case Command::SelectToFirstItem:
    case Command::SelectToLastItem:
    case Command::SelectPageUp:
    case Command::SelectPageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

bool FilePanelTile::perform(Command command)
{
    const int rows = d->rowCount();
    const int cursor = cursorRow();
    switch (command) {
    case Command::Open:
        if (cursor < 0)
            return true;
        if (const FileItem *item = d->model->item(cursor);
            item && !item->isDirectory && !(Archive::isArchive(item->name) && !(d->archive && item->isSymbolicLink)))
            return PanelCommander::of(this)->perform(command);
        d->openRow(cursor);
        return true;
    case Command::QuickLook:
        d->previewOrMeasure();
        return true;
    case Command::ToggleMark:
        d->toggleMarkAndMoveDown(false);
        return true;
    case Command::MarkUp:
        if (rows > 0)
            d->moveMarking(std::max(std::max(cursor, 0) - 1, 0), false);
        return true;
    case Command::MarkDown:
        if (rows > 0)
            d->moveMarking(std::min(std::max(cursor, 0) + 1, rows - 1), false);
        return true;
    case Command::UnmarkAll:
        if (!d->model->marked().isEmpty())
            d->storeMarks({});
        return true;
    case Command::InvertMarks:
        invertMarks();
        return true;
    case Command::SortByName:
        apply(d->sort.choosing(FileSort::Key::Name));
        return true;
    case Command::SortByExtension:
        apply(d->sort.choosing(FileSort::Key::Extension));
        return true;
    case Command::SortByModified:
        apply(d->sort.choosing(FileSort::Key::Modified));
        return true;
    case Command::SortBySize:
        apply(d->sort.choosing(FileSort::Key::Size));
        return true;
    case Command::GoToParent:
        d->goToParent();
        return true;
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
        d->goBack(false);
        return true;
    case Command::GoForward:
        d->goBack(true);
        return true;
    case Command::FirstItem:
        d->moveCursor(First, false);
        return true;
    case Command::LastItem:
        d->moveCursor(Last, false);
        return true;
    case Command::PageUp:
        d->moveCursor(PageUp, false);
        return true;
    case Command::PageDown:
        d->moveCursor(PageDown, false);
        return true;
    case Command::SelectToFirstItem:
        d->moveCursor(First, true);
        return true;
    case Command::SelectToLastItem:
        d->moveCursor(Last, true);
        return true;
    case Command::SelectPageUp:
        d->moveCursor(PageUp, true);
        return true;
    case Command::SelectPageDown:
        d->moveCursor(PageDown, true);
        return true;
    case Command::ToggleHiddenFiles:
        setShowHidden(!d->showHidden);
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
        d->markAll();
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
    default:
        // Opening files and the file operations are the commander's, the menus and the clipboard what was
        // installed; undo and the window's and application's own commands are the window's.
        return PanelCommander::of(this)->perform(command) || (installedCommands && installedCommands(command));
    }
}

bool FilePanelTile::takesPlainKeys() const
{
    const QWidget *active = QApplication::activeWindow();
    return d->filterText.isEmpty() && active && active == window() && QApplication::focusWidget() == d->table;
}

bool FilePanelTile::handle(QKeyEvent *event)
{
    const auto stroke = KeyEventBridge::keyStroke(*event);
    if (!stroke)
        return false;
    const bool plain = stroke->modifiers.isEmpty();
    // Escape stops an extraction of archive entries first.
    if (plain && stroke->key.kind() == Key::Escape && d->archive && ArchiveExtraction::of(this)->cancel())
        return true;
    if (!d->filterText.isEmpty() && plain
        && (stroke->key.kind() == Key::Delete || stroke->key.kind() == Key::Escape)
        && d->handleFilterKey(*stroke, event->text()))
        return true;
    TileHost *h = m_host.get();
    const QHash<KeyStroke, Command> &commands = h ? h->commandKeymap() : defaultCommandKeymap();
    // A binding of a shifted character ("cmd+option+*") matches from the main keyboard as well as the keypad.
    const std::optional<Command> command = KeyEventBridge::find(commands, *event);
    if (command) {
        if (!keepsShiftRun(*command))
            d->markingWithShift.reset();
        if (perform(*command))
            return true;
    } else {
        d->markingWithShift.reset();
    }
    if (h) {
        if (const std::optional<UserCommand> user = KeyEventBridge::find(h->userCommandKeymap(), *event)) {
            h->run(*user, this);
            return true;
        }
    }
    const int rows = d->rowCount();
    const Key::Kind kind = stroke->key.kind();
    if (plain && rows > 0 && (kind == Key::Up || kind == Key::Down)) {
        int step = d->gridShown() && d->grid->mode() == GridGeometry::Mode::Icons ? d->grid->geometry().itemsPerLine() : 1;
        if (kind == Key::Up)
            step = -step;
        const int row = std::clamp(cursorRow() + step, 0, rows - 1);
        setCursorRow(row);
        d->scrollInstantly(row);
        return true;
    }
    if (plain && rows > 0 && d->gridShown() && (kind == Key::Left || kind == Key::Right)) {
        int step = d->grid->mode() == GridGeometry::Mode::Icons ? 1 : d->grid->geometry().itemsPerLine();
        if (kind == Key::Left)
            step = -step;
        const int row = std::clamp(cursorRow() + step, 0, rows - 1);
        setCursorRow(row);
        d->scrollInstantly(row);
        return true;
    }
    return d->handleFilterKey(*stroke, event->text());
}

bool FilePanelTile::Private::handleFilterKey(const KeyStroke &stroke, const QString &text)
{
    if (const auto typed = PanelFilter::typedText(stroke, text)) {
        q->setFilter(filterText + *typed);
        return true;
    }
    if (!stroke.modifiers.isEmpty() || filterText.isEmpty())
        return false;
    if (stroke.key.kind() == Key::Escape) {
        q->setFilter(QString());
        return true;
    }
    if (stroke.key.kind() == Key::Delete) {
        q->setFilter(PanelFilter::withoutLastCharacter(filterText));
        return true;
    }
    return false;
}

QString FilePanelTile::filterText() const { return d->filterText; }

void FilePanelTile::setFilter(const QString &text)
{
    const QSet<QString> remembered = d->cursorName();
    if (const FileItem *item = d->cursorItem())
        d->cursorListingIndex = d->model->listingIndex(*item);
    d->filterText = text;
    d->showRows(std::nullopt, remembered, false);
}

void FilePanelTile::Private::openRow(int row)
{
    const FileItem *item = model->item(row);
    if (!item) {
        if (row == 0 && model->showsParentRow())
            goToParent();
        return;
    }
    if (archive && item->isDirectory) {
        if (const std::optional<QString> entry = archive->entryPath(item->path))
            q->showArchive(archive->showing(*entry));
    } else if (item->isDirectory) {
        q->navigate(item->path);
    } else if (Archive::isArchive(item->name) && !(archive && item->isSymbolicLink)) {
        q->enterArchive(item->path);
    } else {
        PanelCommander::of(q)->open(row);
    }
}

void FilePanelTile::Private::goToParent()
{
    if (results) {
        q->navigate(directory);
        return;
    }
    if (archive) {
        if (!archive->folder.isEmpty())
            q->showArchive(archive->showing(ArchiveLocation::parentOf(archive->folder)),
                           ArchiveLocation::nameOf(archive->folder));
        else if (archive->outer)
            q->showArchive(*archive->outer, ArchiveLocation::nameOf(archive->entryInOuter));
        else
            q->navigate(parentOf(archive->path), lastComponent(archive->path));
        return;
    }
    if (directory == QLatin1String("/")) {
        QApplication::beep();
        return;
    }
    q->navigate(parentOf(directory), lastComponent(directory));
}

void FilePanelTile::Private::goBack(bool forward)
{
    NavigationHistory::Place current{ q->address(), std::nullopt };
    if (const FileItem *item = cursorItem())
        current.selected = item->name;
    const auto place = forward ? navigation.goForward(current) : navigation.goBack(current);
    if (!place) {
        QApplication::beep();
        return;
    }
    if (openThroughArchive(place->folder, place->selected, false))
        return;
    q->navigate(place->folder, place->selected, false);
}

QStringList FilePanelTile::Private::previewPaths() const
{
    QStringList paths;
    const ArchiveExtraction *extraction = archive ? ArchiveExtraction::of(q) : nullptr;
    for (const FileItem &item : q->selectedItems()) {
        if (item.isDirectory)
            continue;
        if (!extraction)
            paths.append(item.path);
        else if (const std::optional<QString> copy = extraction->copyOf(item.path))
            paths.append(*copy);
    }
    return paths;
}

void FilePanelTile::Private::previewOrMeasure()
{
    if (quickLook && quickLook->isVisible()) {
        quickLook->close();
        return;
    }
    for (const FileItem &item : q->selectedItems()) {
        if (item.isDirectory)
            q->measure(item);
    }
    if (archive) {
        FileItems files;
        for (const FileItem &item : q->selectedItems()) {
            if (!item.isDirectory)
                files.append(item);
        }
        if (files.isEmpty())
            return;
        QPointer<FilePanelTile> self(q);
        ArchiveExtraction::of(q)->withFiles(files, false, [self](const QStringList &copies) {
            if (!self || copies.isEmpty())
                return;
            if (!self->d->quickLook) {
                self->d->quickLook = new QuickLookPanel(self->window());
                self->d->quickLook->setKeyHandler([self](QKeyEvent *event) { return self && self->handle(event); });
            }
            self->d->quickLook->setFiles(copies);
            self->d->quickLook->open();
        });
        return;
    }
    const QStringList paths = previewPaths();
    if (paths.isEmpty())
        return;
    if (!quickLook) {
        quickLook = new QuickLookPanel(q->window());
        QPointer<FilePanelTile> self(q);
        quickLook->setKeyHandler([self](QKeyEvent *event) { return self && self->handle(event); });
    }
    quickLook->setFiles(paths);
    quickLook->open();
}

void FilePanelTile::Private::followCursorSoon()
{
    if (!lastCursorMove.isValid() || lastCursorMove.elapsed() > 150) {
        cursorFollowing.stop();
        lastCursorMove.start();
        followCursor();
        return;
    }
    lastCursorMove.start();
    cursorFollowing.start();
}

void FilePanelTile::Private::followCursor()
{
    if (auto *h = host())
        h->cursorDidMove(q);
    if (quickLook && quickLook->isVisible())
        quickLook->setFiles(previewPaths());
}

// Cursor and marks ----------------------------------------------------------------------------------------------

int FilePanelTile::cursorRow() const
{
    const QModelIndex current = d->table->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FilePanelTile::setCursorRow(int row)
{
    if (row < 0 || row >= d->rowCount())
        return;
    const QModelIndex index = d->model->index(row, 0);
    d->table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FilePanelTile::Private::storeMarks(QSet<QString> marks)
{
    if (model->setMarked(std::move(marks))) {
        grid->viewport()->update();
        q->updateFooter();
    }
}

void FilePanelTile::Private::moveCursor(int jump, bool extending)
{
    const int rows = rowCount();
    if (rows < 1)
        return;
    const int cursor = std::max(0, q->cursorRow());
    const int page = gridShown() ? grid->itemsPerPage()
                                 : MarkSet::tablePage(table->viewport()->height(),
                                                      table->verticalHeader()->defaultSectionSize());
    int target = 0;
    switch (jump) {
    case First:
        target = 0;
        break;
    case Last:
        target = rows - 1;
        break;
    case PageUp:
        target = std::max(0, cursor - page);
        break;
    default:
        target = std::min(rows - 1, cursor + page);
        break;
    }
    if (extending) {
        moveMarking(target, jump == First || jump == Last);
        return;
    }
    q->setCursorRow(target);
    scrollInstantly(target);
}

void FilePanelTile::Private::moveMarking(int target, bool including)
{
    const int cursor = std::max(0, q->cursorRow());
    if (!markingWithShift) {
        const FileItem *item = model->item(cursor);
        markingWithShift = !(item && model->isMarked(*item));
    }
    const auto [from, to] = MarkSet::shiftRange(cursor, target, including);
    QSet<QString> marks = model->marked();
    for (int row = from; row <= to; ++row) {
        const FileItem *item = model->item(row);
        if (!item)
            continue;
        if (*markingWithShift)
            marks.insert(item->path);
        else
            marks.remove(item->path);
    }
    storeMarks(std::move(marks));
    q->setCursorRow(target);
    scrollInstantly(target);
}

void FilePanelTile::Private::toggleMarkAndMoveDown(bool measuring)
{
    const int row = q->cursorRow();
    if (const FileItem *item = model->item(row)) {
        QSet<QString> marks = model->marked();
        if (!marks.remove(item->path))
            marks.insert(item->path);
        if (measuring && item->isDirectory && !model->folderSizes.contains(item->path))
            q->measure(*item);
        storeMarks(std::move(marks));
    }
    if (row + 1 < rowCount()) {
        q->setCursorRow(row + 1);
        scrollInstantly(row + 1);
    }
}

void FilePanelTile::click(int row, bool toggling)
{
    if (row < 0)
        return;
    if (toggling) {
        if (const FileItem *item = d->model->item(row)) {
            QSet<QString> marks = d->model->marked();
            if (!marks.remove(item->path))
                marks.insert(item->path);
            d->storeMarks(std::move(marks));
        }
    } else {
        d->markingWithShift = true;
        d->moveMarking(row, true);
        d->markingWithShift.reset();
    }
    setCursorRow(row);
    d->scrollInstantly(row);
}

void FilePanelTile::Private::markAll()
{
    if (model->shownCount() > syncLimit) {
        // A set of a long listing's paths is built in the background.
        const quint64 version = listingVersion;
        const quint64 marksRevision = model->marksRevision();
        FileItems items = model->allItems();
        std::optional<std::vector<qint32>> shown;
        if (!filterText.isEmpty()) {
            shown.emplace();
            for (qsizetype i = 0; i < model->shownCount(); ++i)
                shown->push_back(qint32(&model->shownItem(i) - model->allItems().constData()));
        }
        BackgroundReply::run(
            reply,
            [items, shown] {
                QSet<QString> marks;
                if (shown) {
                    marks.reserve(qsizetype(shown->size()));
                    for (const qint32 at : *shown)
                        marks.insert(items[at].path);
                } else {
                    marks.reserve(items.size());
                    for (const FileItem &item : items)
                        marks.insert(item.path);
                }
                return marks;
            },
            [this, version, marksRevision](QSet<QString> marks) {
                if (closed || version != listingVersion || marksRevision != model->marksRevision())
                    return;
                marksCheckedVersion = listingVersion;
                storeMarks(std::move(marks));
            });
        return;
    }
    QSet<QString> marks;
    const qsizetype count = model->shownCount();
    marks.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        marks.insert(model->shownItem(i).path);
    storeMarks(std::move(marks));
}

void FilePanelTile::invertMarks()
{
    QSet<QString> marks = d->model->marked();
    const qsizetype count = d->model->shownCount();
    for (qsizetype i = 0; i < count; ++i) {
        const QString &path = d->model->shownItem(i).path;
        if (!marks.remove(path))
            marks.insert(path);
    }
    d->storeMarks(std::move(marks));
}

FileItems FilePanelTile::selectedItems() const
{
    const QSet<QString> &marks = d->model->marked();
    if (!marks.isEmpty()) {
        FileItems chosen;
        for (const FileItem &item : d->model->allItems()) {
            if (marks.contains(item.path))
                chosen.append(item);
        }
        return chosen;
    }
    if (const FileItem *item = d->cursorItem())
        return { *item };
    return {};
}

QSet<QString> FilePanelTile::marked() const { return d->model->marked(); }

void FilePanelTile::measure(const FileItem &item)
{
    if (d->measuring.contains(item.path))
        return;
    if (d->archive) {
        if (const std::optional<QString> entry = d->archive->entryPath(item.path); entry && d->archive->entries) {
            d->model->folderSizes.insert(item.path, Archive::size(*entry, *d->archive->entries));
            d->sizeDidChange(item.path);
        }
        return;
    }
    auto stop = std::make_shared<std::stop_source>();
    d->measuring.insert(item.path, stop);
    d->model->measuring.insert(item.path);
    const QString path = item.path;
    BackgroundReply::run(
        d->reply, [path, stop] { return FolderSize::calculate(path, stop->get_token()); },
        [this, path, stop](Result<qint64> size) {
            if (d->measuring.value(path) != stop || stop->stop_requested())
                return;
            d->measuring.remove(path);
            d->model->measuring.remove(path);
            if (size)
                d->model->folderSizes.insert(path, *size);
            d->sizeDidChange(path);
        });
    d->sizeDidChange(path);
}

void FilePanelTile::Private::stopMeasuring()
{
    for (const auto &stop : std::as_const(measuring))
        stop->request_stop();
    measuring.clear();
    model->measuring.clear();
    model->folderSizes.clear();
}

void FilePanelTile::Private::sizeDidChange(const QString &path)
{
    model->refreshRows({ path });
    q->updateFooter();
}

// Selection by mask ---------------------------------------------------------------------------------------------

QList<const FileItem *> FilePanelTile::Private::maskCandidates() const
{
    const bool withoutFolders = host() ? config().ignoreFoldersWhenSelectingByMask : true;
    QList<const FileItem *> candidates;
    const qsizetype count = model->shownCount();
    for (qsizetype i = 0; i < count; ++i) {
        const FileItem &item = model->shownItem(i);
        if (!(withoutFolders && item.isDirectory))
            candidates.append(&item);
    }
    return candidates;
}

int FilePanelTile::Private::showMarks(const std::optional<SelectionMask> &mask, bool selecting,
                                      const QSet<QString> &from)
{
    if (!mask) {
        storeMarks(from);
        return 0;
    }
    QSet<QString> marks = from;
    const FileItem *first = nullptr;
    int count = 0;
    for (const FileItem *item : maskCandidates()) {
        if (!mask->matches(item->name))
            continue;
        ++count;
        if (!first)
            first = item;
        if (selecting)
            marks.insert(item->path);
        else
            marks.remove(item->path);
    }
    storeMarks(std::move(marks));
    if (selecting && first)
        scrollInstantly(model->rowOfPath(first->path));
    return count;
}

std::optional<qint64> FilePanelTile::Private::marksTotal()
{
    const MarksSummary key{ model->marksRevision(), listingVersion, model->folderSizes.size(), std::nullopt };
    if (marksSummary.sameKey(key))
        return marksSummary.total;
    auto sum = [](const FileItems &items, const QSet<QString> &marks, const QHash<QString, qint64> &sizes) {
        qint64 total = 0;
        for (const FileItem &item : items) {
            if (!marks.contains(item.path))
                continue;
            if (item.size)
                total += *item.size;
            else if (const auto measured = sizes.constFind(item.path); measured != sizes.constEnd())
                total += *measured;
        }
        return total;
    };
    marksSummary = key;
    if (model->allItems().size() <= syncLimit) {
        marksSummary.total = sum(model->allItems(), model->marked(), model->folderSizes);
        return marksSummary.total;
    }
    BackgroundReply::run(
        reply,
        [sum, items = model->allItems(), marks = model->marked(), sizes = model->folderSizes] {
            return sum(items, marks, sizes);
        },
        [this, key](qint64 total) {
            if (closed || !marksSummary.sameKey(key))
                return;
            marksSummary.total = total;
            q->updateFooter();
        });
    return std::nullopt;
}

void FilePanelTile::Private::reportMaskSelection(int count, bool selecting)
{
    showTransient(selecting ? FilePanelTile::tr("%1 items selected by the mask").arg(count)
                            : FilePanelTile::tr("%1 items deselected by the mask").arg(count));
}

void FilePanelTile::Private::showTransient(const QString &text)
{
    q->setProgressText(text);
    QPointer<FilePanelTile> self(q);
    QTimer::singleShot(2000, q, [self] {
        if (self)
            self->setProgressText(std::nullopt);
    });
}

void FilePanelTile::selectSameExtension(bool selecting)
{
    const FileItem *item = d->cursorItem();
    const auto mask = item ? SelectionMask::sameExtension(item->name) : std::nullopt;
    if (!mask) {
        QApplication::beep();
        return;
    }
    const int count = d->showMarks(mask, selecting, d->model->marked());
    d->reportMaskSelection(count, selecting);
}

void FilePanelTile::showMaskSelection(bool selecting)
{
    if (!window()) {
        QApplication::beep();
        return;
    }
    const QSet<QString> start = d->model->marked();
    QStringList names;
    for (const FileItem *item : d->maskCandidates())
        names.append(item->name);
    auto *dialog = new MaskSelectionDialog(
        selecting,
        [names](const SelectionMask &mask) {
            int matching = 0;
            for (const QString &name : names)
                matching += mask.matches(name) ? 1 : 0;
            return std::pair(matching, int(names.size()));
        },
        window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FilePanelTile> self(this);
    dialog->onPreview = [self, selecting, start](const std::optional<SelectionMask> &mask) {
        if (self)
            self->d->showMarks(mask, selecting, start);
    };
    dialog->onFinish = [self, selecting, start](const std::optional<SelectionMask> &mask) {
        if (!self)
            return;
        const int count = self->d->showMarks(mask, selecting, start);
        if (mask)
            self->d->reportMaskSelection(count, selecting);
        self->focus();
    };
    dialog->open();
}

// Sort and view -------------------------------------------------------------------------------------------------

FileSort FilePanelTile::sort() const { return d->sort; }

void FilePanelTile::apply(const FileSort &sort)
{
    if (sort == d->sort) {
        d->showSortInHeader();
        return;
    }
    d->sort = sort;
    d->showSortInHeader();
    d->resort();
    if (auto *h = m_host.get())
        h->tileDidChange(m_id);
}

void FilePanelTile::Private::resort()
{
    const FileItems &all = model->allItems();
    if (all.size() <= syncLimit) {
        const QSet<QString> previous = cursorName();
        setAllItems(sort.apply(all));
        showRows(std::nullopt, previous, false);
        return;
    }
    const quint64 generation = ++sortGeneration;
    const quint64 version = listingVersion;
    const FileSort wanted = sort;
    q->setProgressText(FilePanelTile::tr("Sorting…"));
    BackgroundReply::run(
        reply, [items = all, wanted] { return wanted.apply(items); },
        [this, generation, version, wanted](FileItems sorted) {
            if (closed || generation != sortGeneration || version != listingVersion || !(wanted == sort))
                return;
            const QSet<QString> previous = cursorName();
            setAllItems(std::move(sorted));
            marksCheckedVersion = listingVersion;
            showRows(std::nullopt, previous, false);
            q->setProgressText(std::nullopt);
        });
}

PanelView FilePanelTile::panelView() const { return d->view; }

void FilePanelTile::setView(PanelView view)
{
    if (view == d->view)
        return;
    d->view = view;
    d->applyView();
    d->scrollInstantly(cursorRow());
    if (auto *h = m_host.get())
        h->tileDidChange(m_id);
}

bool FilePanelTile::showHidden() const { return d->showHidden; }

void FilePanelTile::setShowHidden(bool show)
{
    if (show == d->showHidden)
        return;
    d->showHidden = show;
    load();
}

// Quick view and user commands ----------------------------------------------------------------------------------

FilePanelTile::QuickViewTarget FilePanelTile::quickViewTarget() const
{
    QuickViewTarget target;
    if (const FileItem *item = d->cursorItem(); item && !d->archive) {
        target.path = item->path;
    }
    return target;
}

std::optional<UserCommand::Context> FilePanelTile::userCommandContext() const
{
    if (d->archive)
        return std::nullopt;
    UserCommand::Context context;
    context.folder = d->directory;
    for (const FileItem &item : selectedItems())
        context.selected.append(item.path);
    if (const FileItem *item = d->cursorItem())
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
    const auto theme = m_host.get() ? Theme::named(d->config().theme) : std::nullopt;
    d->colors = PanelColors::make(theme, QApplication::palette());
    d->delegate->setColors(d->colors);
    d->grid->setColors(d->colors);
    d->table->setAlternatingRowColors(!d->colors.background);
    QPalette palette = QApplication::palette();
    if (d->colors.surface) {
        palette.setColor(QPalette::Window, *d->colors.surface);
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
    if (d->colors.background)
        palette.setColor(QPalette::Base, *d->colors.background);
    setPalette(palette);
    auto colorLabel = [](QWidget *label, const QColor &color) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    };
    colorLabel(d->pathLabel, d->colors.secondary);
    colorLabel(d->filterLabel, d->colors.accent);
    d->footer->setColors(d->colors.text, d->colors.secondary);
    d->model->bumpRevision();
    d->table->viewport()->update();
    d->grid->viewport()->update();
}

namespace {

QVariantMap storedWidths()
{
    const QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    return defaults.value(QStringLiteral("PanelColumnWidths")).toMap();
}

int initialWidth(int column)
{
    switch (column) {
    case FileListModel::Kind:
        return 120;
    case FileListModel::Size:
        return 80;
    case FileListModel::Modified:
    case FileListModel::Created:
        return 140;
    case FileListModel::Permissions:
        return 90;
    case FileListModel::Tags:
        return 100;
    default:
        return 100;
    }
}

} // namespace

void FilePanelTile::rebuildColumns()
{
    QHeaderView *header = d->table->horizontalHeader();
    const QList<PanelColumn> configured = d->config().columns;
    const QVariantMap widths = storedWidths();
    const QSignalBlocker blocker(header);
    header->setMinimumSectionSize(22);
    header->setSectionResizeMode(FileListModel::Name, QHeaderView::Stretch);
    header->setSectionResizeMode(FileListModel::Git, QHeaderView::Fixed);
    header->resizeSection(FileListModel::Git, 22);
    int visual = 2;
    for (const PanelColumn column : configured) {
        const int logical = FileListModel::Kind + int(column);
        header->moveSection(header->visualIndex(logical), visual++);
        const QString key = rawValue(column);
        const int width = widths.contains(key) ? std::max(40, widths.value(key).toInt()) : initialWidth(logical);
        header->setSectionResizeMode(logical, QHeaderView::Interactive);
        header->resizeSection(logical, width);
    }
    d->table->setColumnHidden(FileListModel::Git, !d->model->git());
    d->showSortInHeader();
    d->applyView();
}

QMenu *FilePanelTile::Private::headerMenu()
{
    auto *menu = new QMenu(q);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<PanelColumn> configured = config().columns;
    for (const PanelColumn column : allPanelColumns()) {
        QAction *action = menu->addAction(FileListModel::columnTitle(FileListModel::Column(FileListModel::Kind + int(column))));
        action->setCheckable(true);
        action->setChecked(configured.contains(column));
        QObject::connect(action, &QAction::triggered, q, [this, column] { toggleColumn(column); });
    }
    menu->addSeparator();
    const std::pair<PanelView, QString> views[] = {
        { PanelView::Thumbnails, FilePanelTile::tr("As Thumbnails") },
        { PanelView::Detailed, FilePanelTile::tr("As Details") },
        { PanelView::Brief, FilePanelTile::tr("As Brief List") },
        { PanelView::Automatic, FilePanelTile::tr("Automatic") },
    };
    for (const auto &[mode, title] : views) {
        QAction *action = menu->addAction(title);
        action->setCheckable(true);
        action->setChecked(view == mode);
        QObject::connect(action, &QAction::triggered, q, [this, mode = mode] { q->setView(mode); });
    }
    return menu;
}

void FilePanelTile::Private::toggleColumn(PanelColumn column)
{
    QList<PanelColumn> columns = config().columns;
    if (!columns.removeOne(column)) {
        const QList<PanelColumn> order = allPanelColumns();
        qsizetype at = columns.size();
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (order.indexOf(columns[i]) > order.indexOf(column)) {
                at = i;
                break;
            }
        }
        columns.insert(at, column);
    }
    QJsonArray names;
    for (const PanelColumn each : columns)
        names.append(rawValue(each));
    // The file is read and written on the main thread as the settings' own writers do: it is our support file.
    (void)Storage::loadConfig();
    QFile file(SupportFiles::configPath());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    auto changed = VennadelConfig::changing(QJsonObject{ { QStringLiteral("columns"), names } }, {}, bytes);
    Result<void> written = changed ? Storage::writeConfig(*changed) : Result<void>(changed.error());
    if (!written) {
        auto *box = new QMessageBox(QMessageBox::Warning, FilePanelTile::tr("The operation couldn't be completed."),
                                    written.error().text(), QMessageBox::Ok, q->window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
        return;
    }
    // The application reads the settings again and applies them to every window, whose panels rebuild their
    // columns; without it (a panel alone), the window of this panel does.
    if (auto *h = host())
        h->settingsFileDidChange();
}

void FilePanelTile::Private::saveColumnWidth(int logical, int width)
{
    if (logical < FileListModel::Kind || logical >= FileListModel::ColumnCount || width <= 0)
        return;
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    QVariantMap widths = defaults.value(QStringLiteral("PanelColumnWidths")).toMap();
    widths.insert(rawValue(PanelColumn(logical - FileListModel::Kind)), width);
    defaults.setValue(QStringLiteral("PanelColumnWidths"), widths);
}

void FilePanelTile::Private::showSortInHeader()
{
    QHeaderView *header = table->horizontalHeader();
    int section = -1;
    switch (sort.key) {
    case FileSort::Key::Name:
        section = FileListModel::Name;
        break;
    case FileSort::Key::Size:
        section = FileListModel::Size;
        break;
    case FileSort::Key::Modified:
        section = FileListModel::Modified;
        break;
    case FileSort::Key::Extension:
        section = -1;
        break;
    }
    const Qt::SortOrder order = sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    if (header->sortIndicatorSection() != section || header->sortIndicatorOrder() != order) {
        const QSignalBlocker blocker(header);
        header->setSortIndicator(section, order);
    }
}

void FilePanelTile::Private::headerClicked(int logical)
{
    std::optional<FileSort::Key> key;
    if (logical == FileListModel::Name)
        key = FileSort::Key::Name;
    else if (logical == FileListModel::Size)
        key = FileSort::Key::Size;
    else if (logical == FileListModel::Modified)
        key = FileSort::Key::Modified;
    if (!key) {
        showSortInHeader();
        return;
    }
    FileSort picked = sort.choosing(*key);
    q->apply(picked);
}

const FileListModel::Details *FilePanelTile::Private::detailsOf(const FileItem &item)
{
    const auto found = details.constFind(item.path);
    if (found != details.constEnd())
        return &*found;
    if (!detailRequests.contains(item.path)) {
        detailRequests.insert(item.path);
        detailQueue.append(item.path);
        QTimer::singleShot(0, q, [this] { readDetailsSoon(); });
    }
    return nullptr;
}

void FilePanelTile::Private::readDetailsSoon()
{
    if (detailReading || detailQueue.isEmpty() || closed)
        return;
    const QStringList batch = detailQueue.mid(0, detailBatch);
    detailQueue.remove(0, batch.size());
    detailReading = true;
    const quint64 generation = loadGeneration;
    BackgroundReply::run(
        reply,
        [batch] {
            QList<std::pair<QString, FileListModel::Details>> read;
            for (const QString &path : batch)
                read.append({ path, readDetails(path) });
            return read;
        },
        [this, generation](QList<std::pair<QString, FileListModel::Details>> read) {
            detailReading = false;
            if (generation == loadGeneration) {
                QSet<QString> paths;
                for (auto &[path, value] : read) {
                    details.insert(path, value);
                    paths.insert(path);
                }
                model->refreshRows(paths);
            }
            readDetailsSoon();
        });
}

void FilePanelTile::refreshGit()
{
    if (d->gitStop)
        d->gitStop->request_stop();
    const quint64 generation = ++d->gitGeneration;
    auto showGit = [this](std::optional<FileListModel::GitState> state) {
        if (state == d->model->git())
            return;
        d->model->setGit(std::move(state));
        d->table->setColumnHidden(FileListModel::Git, !d->model->git());
        d->showPath();
        d->grid->viewport()->update();
    };
    if (!d->config().showGitStatus || d->closed || d->archive) {
        d->gitStop.reset();
        showGit(std::nullopt);
        return;
    }
    auto stop = std::make_shared<std::stop_source>();
    d->gitStop = stop;
    const QString folder = d->directory;
    BackgroundReply::run(
        d->reply, [folder, stop] { return Git::status(folder, stop->get_token()); },
        [this, generation, folder, showGit](Result<Git::FolderStatus> status) {
            if (d->closed || generation != d->gitGeneration || folder != d->directory)
                return;
            if (!status) {
                if (!status.error().isCancelled())
                    showGit(std::nullopt);
                return;
            }
            showGit(FileListModel::GitState{ status->status, status->folder, folder });
        });
}

void FilePanelTile::setProgressText(const std::optional<QString> &text)
{
    d->progressText = text;
    updateFooter();
}

std::optional<QString> FilePanelTile::progressText() const { return d->progressText; }

void FilePanelTile::updateFooter()
{
    PanelFooter *footer = d->footer;
    QString first;
    QString size;
    QString date;
    const QSet<QString> &marks = d->model->marked();
    if (d->progressText) {
        first = *d->progressText;
    } else if (!marks.isEmpty()) {
        first = tr("%1 selected").arg(QLocale().toString(marks.size()));
        if (const auto total = d->marksTotal())
            size = d->model->sizeString(*total);
    } else if (const int row = cursorRow(); row >= 0) {
        const FileItem *item = d->model->item(row);
        if (!item) {
            first = QStringLiteral("..");
        } else {
            first = NativePath::displayText(item->name);
            if (item->size)
                size = d->model->sizeString(*item->size);
            else if (const auto measured = d->model->folderSizes.constFind(item->path);
                     measured != d->model->folderSizes.constEnd())
                size = d->model->sizeString(*measured);
            else if (d->model->measuring.contains(item->path))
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
    const qsizetype all = d->model->allItems().size();
    if (!d->filterText.isEmpty())
        footer->countLabel->setSteadyText(
            tr("(%1 of %2)").arg(QLocale().toString(d->model->shownCount()), QLocale().toString(all)));
    else
        footer->countLabel->setSteadyText(QStringLiteral("(%1)").arg(all));
    footer->freeLabel->setSteadyText(
        d->availableBytes ? tr("%1 available").arg(sizeFormatString(SizeFormat::Short, *d->availableBytes)) : QString());
}

// Accessors -----------------------------------------------------------------------------------------------------

bool FilePanelTile::isLoading() const { return d->loading != nullptr; }
FileListModel *FilePanelTile::model() const { return d->model; }
FileTableView *FilePanelTile::tableView() const { return d->table; }
FileGridView *FilePanelTile::gridView() const { return d->grid; }
PanelFooter *FilePanelTile::footer() const { return d->footer; }
FolderWatcher *FilePanelTile::watcher() const { return d->watcher; }
QString FilePanelTile::pathText() const { return d->pathLabel->fullText(); }

QWidget *FilePanelTile::pathLabel() const { return d->pathLabel; }

void FilePanelTile::showFolderHistory(QWidget *anchor)
{
    TileHost *h = m_host.get();
    auto *popover = new FolderHistoryPopover(h ? h->config().folderHistoryLimit : 50, window());
    popover->setObjectName(QStringLiteral("folderHistoryPopover"));
    QPointer<FilePanelTile> self(this);
    popover->onChoose = [self](const QString &folder) {
        if (self)
            self->navigate(folder, std::nullopt, true);
    };
    popover->popUp(anchor ? anchor : d->pathLabel, window());
}

void FilePanelTile::addToFavorites()
{
    const QString folder = d->directory;
    if (const Result<void> added = Storage::addFavorite(folder); !added) {
        QApplication::beep();
        return;
    }
    PlacesProvider::instance()->invalidate();
    const QString name = folder == QLatin1String("/") ? folder : NativePath::displayText(lastComponent(folder));
    setProgressText(tr("Added “%1” to Favorites").arg(name));
    QPointer<FilePanelTile> self(this);
    QTimer::singleShot(2000, this, [self] {
        if (self)
            self->setProgressText(std::nullopt);
    });
}
QString FilePanelTile::filterLabelText() const { return d->filterLabel->isHidden() ? QString() : d->filterLabel->text(); }
