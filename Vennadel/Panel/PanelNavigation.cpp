/*
 * Moves a file panel between folders, archives and search results by giving PanelListing a new
 * location and then loading it. Plain folders go through navigate, archives through enterArchive
 * and then showArchive. An address, or a history place that names an archive, is looked up in the
 * background first and reaches one of these two through goWhenFound. Two counters guard late
 * answers: m_moves drops a lookup once the panel has moved, and m_archiveRequest drops an
 * archive's listing once another archive, a plain folder or search results were asked for. The
 * place being left is noted before the listing changes, because its address and cursor item are
 * read from what is still shown.
 */
#include "PanelNavigation.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "FileListModel.h"
#include "FilePanelTile.h"
#include "Files/Archive.h"
#include "ListingJob.h"
#include "MarkSet.h"
#include "Navigation/FolderHistoryStore.h"
#include "Panel/Archives/ArchiveExtraction.h"
#include "Panel/Archives/ArchiveListing.h"
#include "Panel/Archives/ArchiveWriteBack.h"
#include "PanelCommander.h"
#include "PanelListing.h"
#include "PanelViews.h"
#include "Support/FileProbe.h"
#include "Support/Toast.h"
#include "Transfers/PanelQuestions.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// Works on the text alone: "/usr/lib" gives "/usr". "/usr" has its last slash at 0 and gives "/",
// as does a path with no slash, where the index is -1.
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Without a slash the index is -1, so the whole text comes back. A path ending in a slash gives an
// empty name.
QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Makes spellings of one folder compare equal in navigate: "/tmp//" becomes "/tmp". The size test
// stops "///" at "/", and an empty path becomes "/" too. Doubled slashes or ".." inside the path
// stay as they are.
QString standardized(const QString &path)
{
    QString result = path;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("/") : result;
}

} // namespace

PanelNavigation::PanelNavigation(FilePanelTile &panel, PanelViews &views, PanelListing &listing, MarkSet &marks,
                                 QPointer<QObject> reply)
    : m_panel(panel)
    , m_views(views)
    , m_listing(listing)
    , m_marks(marks)
    , m_reply(std::move(reply))
{
}

void PanelNavigation::navigate(const QString &folder, const std::optional<QString> &selecting, bool recording)
{
    const QString target = standardized(folder);
    const QString here = m_listing.address();
    // Listing the same folder again is no move and adds nothing to the history. Leaving search
    // results is one even when the target is the folder they were found in, where both addresses
    // are equal.
    if (recording && (target != here || m_listing.results())) {
        NavigationHistory::Place place{ here, std::nullopt };
        if (const FileItem *item = m_views.cursorItem())
            place.selected = item->name;
        m_history.leave(place);
    }
    // Marks and running measurements belong to the items of the old address; going to the same
    // address keeps them.
    if (target != here) {
        m_marks.stopMeasuring();
        m_views.model()->setMarked({});
    }
    m_listing.setArchive(std::nullopt);
    m_listing.setResults(std::nullopt);
    // An archive still being opened and an address still being looked up both lose their claim
    // here, so neither can pull the panel away from this folder later.
    ++m_archiveRequest;
    ++m_moves;
    m_listing.clearFilter();
    m_listing.setDirectory(target);
    FolderHistoryStore::record(target);
    m_panel.load(selecting);
    if (TileHost *host = m_panel.host())
        host->tileDidChange(m_panel.id());
}

// The result tells whether the address was accepted, not whether it was found: an absolute path is
// taken, and the lookup goes on after the return.
bool PanelNavigation::open(const QString &address)
{
    if (address.isEmpty() || !address.startsWith(QLatin1Char('/')))
        return false;
    const QString path = standardized(address);
    goWhenFound([path] { return resolve(path); }, true);
    return true;
}

// Runs off the main thread, so it is static and works from the path alone, without touching the
// panel or its listing.
PanelNavigation::Destination PanelNavigation::resolve(const QString &path)
{
    const auto answer = FileProbe::probe(path, 0.25);
    // A probe without an answer counts as a folder, so the path asked for is listed itself instead
    // of being swapped for another one.
    if (!answer || (answer->exists && answer->isFolder))
        return { path, std::nullopt, std::nullopt, {} };
    // A file is shown in its folder with the cursor on it: "/a/b.txt" gives the folder "/a" and
    // the item "b.txt". This holds for an archive file too, which is selected here and not
    // entered.
    if (answer->exists)
        return { parentOf(path), lastComponent(path), std::nullopt, {} };
    // Nothing exists at the full path, but it may still lead into an archive, since the file
    // system knows nothing of the folders inside one.
    if (std::optional<Destination> inArchive = throughArchive(path))
        return *inArchive;
    return { FileProbe::nearestFolder(parentOf(path), 0.25), std::nullopt, std::nullopt, {} };
}

// Walks down from the root to the first component that has an archive's name and is a file.
// "/a/x.zip/y.zip/z" gives the archive "/a/x.zip" and the inner path "y.zip/z"; with nothing after
// the archive the inner path is empty.
std::optional<PanelNavigation::Destination> PanelNavigation::throughArchive(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        prefix += QLatin1Char('/') + parts[i];
        // The name is tested first, so that the file system is asked only about components that
        // look like an archive.
        if (!Archive::isArchive(parts[i]))
            continue;
        const auto answer = FileProbe::probe(prefix, 0.25);
        // If this prefix is missing, nothing further down the path can exist either, so the walk
        // ends.
        if (!answer || !answer->exists)
            return std::nullopt;
        // A folder may carry an archive's name as well; the walk then goes on below it.
        if (answer->isFolder)
            continue;
        return Destination{ {}, std::nullopt, prefix, parts.mid(i + 1).join(QLatin1Char('/')) };
    }
    return std::nullopt;
}

void PanelNavigation::goWhenFound(std::function<Destination()> find, bool recording)
{
    // Starting a lookup counts as a move itself, so a second address typed before the first is
    // found replaces it.
    const quint64 moves = ++m_moves;
    Background::run(m_reply, std::move(find), [this, moves, recording](Destination found) {
        if (m_panel.isClosed() || moves != m_moves)
            return;
        if (found.archive) {
            // enterArchive has no parameter for this, so it is passed through the member. It must
            // be set right before the call, which reads it and puts it back to true.
            m_recordingArchive = recording;
            enterArchive(*found.archive, found.inner, found.selecting, {});
            return;
        }
        navigate(found.folder, found.selecting, recording);
    });
}

// Search results ------------------------------------------------------------------------------------------------

void PanelNavigation::showSearchResults(const QList<SearchResult> &results, const SearchCriteria &criteria,
                                        const QString &folder)
{
    // The history keeps an address and an item name, not the hits. Going back to a place left
    // while results were shown therefore leads to their folder.
    NavigationHistory::Place place{ m_listing.address(), std::nullopt };
    if (const FileItem *item = m_views.cursorItem())
        place.selected = item->name;
    m_history.leave(place);
    SearchListing listing = SearchListing::make(results, criteria, folder);
    // The cursor goes to the first hit; without hits there is no name to select.
    const std::optional<QString> first
        = listing.paths.isEmpty() ? std::nullopt : std::optional(lastComponent(listing.paths.first()));
    m_listing.setArchive(std::nullopt);
    ++m_archiveRequest;
    ++m_moves;
    m_marks.stopMeasuring();
    m_listing.clearFilter();
    // The searched folder stays the panel's directory beneath the results, which is where
    // goToParent leads from them.
    m_listing.setDirectory(standardized(folder));
    // Read now, because the listing is moved away on the next line and the message is shown after
    // the load.
    const int leftOut = listing.leftOut;
    m_listing.setResults(std::move(listing));
    m_panel.load(first);
    if (TileHost *host = m_panel.host())
        host->tileDidChange(m_panel.id());
    if (leftOut > 0)
        Toast::show(FilePanelTile::tr("%1 items inside archives aren't shown in the panel.")
                        .arg(QLocale().toString(leftOut)),
                    {}, m_panel.window());
}

// Archives ------------------------------------------------------------------------------------------------------

void PanelNavigation::enterArchive(const QString &path, const QString &folder,
                                   const std::optional<QString> &selecting, std::function<void()> then)
{
    if (m_panel.isClosed())
        return;
    const ArchiveLocation *shown = m_listing.archive();
    ArchiveListing::Request request;
    request.extractionFolder = ArchiveExtraction::extractionFolder(&m_panel);
    // Set when the path names an entry of the archive already shown, that is, an archive inside an
    // archive; otherwise the path is a file on disk.
    const std::optional<QString> inner = shown ? shown->entryPath(path) : std::nullopt;
    // The request stays with the archive on disk and reaches the nested one through its folder: an
    // inner path "x/y.zip" with the folder "docs" gives "x/y.zip/docs". The location shown is
    // copied into `known`, since the panel may replace it while the job runs.
    if (inner) {
        request.archive = shown->archive;
        request.path = shown->path;
        request.known = std::make_shared<const ArchiveLocation>(*shown);
        request.folder = folder.isEmpty() ? *inner : *inner + QLatin1Char('/') + folder;
        request.outer = shown->outer;
        request.entryInOuter = shown->entryInOuter;
    } else {
        request.archive = standardized(path);
        request.path = request.archive;
        request.folder = folder;
    }
    // An earlier archive still being opened is given up for this one. The panel keeps its present
    // rows until the answer arrives.
    const quint64 number = ++m_archiveRequest;
    ++m_moves;
    const QString name = lastComponent(path);
    const QString opening = FilePanelTile::tr("Opening “%1”…").arg(NativePath::displayText(name));
    m_panel.setProgressText(opening);
    NavigationHistory::Place left{ m_listing.address(), std::nullopt };
    if (const FileItem *item = m_views.cursorItem())
        left.selected = item->name;
    // Kept as a plain value for `apply`, because `shown` points into the listing and may no longer
    // be valid when the answer comes.
    const bool wasInArchive = shown != nullptr;
    // Read and set back to true in one step, before anything can fail, so that going back into an
    // archive leaves the next entry recorded as usual.
    const bool recording = std::exchange(m_recordingArchive, true);
    auto apply = [this, number, name, opening, left, wasInArchive, recording, selecting, then,
                  holder = request.archive](ListingJob::Result result) {
        if (m_panel.isClosed() || number != m_archiveRequest)
            return;
        // Only this request's own text is cleared; the footer may have been given another one
        // meanwhile.
        if (m_panel.progressText() == opening)
            m_panel.setProgressText(std::nullopt);
        // Neither the history nor the listing has been changed yet, so after a failure the panel
        // stays where it was. An encrypted archive gets a message; with any other error the item
        // is opened as an ordinary file.
        if (result.error) {
            if (result.error->code() == Error::Encrypted)
                PanelQuestions::showError(&m_panel, *result.error);
            else
                openAsFile(name);
            return;
        }
        // Only a move that began outside an archive is recorded, with the place noted before the
        // opening, and not one that itself goes back or forward.
        if (!wasInArchive && recording)
            m_history.leave(left);
        m_marks.stopMeasuring();
        if (TileHost *host = m_panel.host()) {
            ArchiveWriteBack *writeBack = ArchiveWriteBack::of(host->hostObject());
            // Nested archives met on the way are handed over with the archive and the entry each
            // copy came from.
            for (const ArchiveListing::Nested &nested : result.archive->nested)
                writeBack->track(nested.copy, nested.archive, nested.entryPath, nested.stamp);
        }
        // The directory must name the folder that holds the archive file, "/a" for "/a/b.zip", and
        // must be set before showArchive loads the panel.
        if (!wasInArchive)
            m_listing.setDirectory(parentOf(holder));
        showArchive(result.archive->location, selecting);
        if (then)
            then();
        if (TileHost *host = m_panel.host())
            host->tileDidChange(m_panel.id());
    };
    auto job = std::make_shared<ListingJob>(m_reply, [request](std::stop_token stop) {
        ListingJob::Result result;
        Result<ArchiveListing::Entered> entered = ArchiveListing::enter(request, stop);
        if (entered)
            result.archive = std::make_shared<const ArchiveListing::Entered>(std::move(entered).value());
        else
            result.error = entered.error();
        return result;
    });
    job->start({}, apply);
    // An archive listed within the wait is shown before this function returns; a slower one
    // arrives later through the same `apply`.
    if (auto result = job->wait(PanelListing::listingWait))
        apply(std::move(*result));
}

// The last step of entering an archive, and the whole step between folders of one already open. It
// records nothing in the history; enterArchive does that on the way in.
void PanelNavigation::showArchive(const ArchiveLocation &location, const std::optional<QString> &selecting)
{
    // The window's write-backs of this archive reach the panel from now on.
    if (TileHost *host = m_panel.host())
        ArchiveWriteBack::of(host->hostObject())->follow(&m_panel);
    // A copy is taken first: `location` may be the outer location of the one shown, which it replaces.
    m_listing.setArchive(ArchiveLocation(location));
    ++m_moves;
    m_views.model()->setMarked({});
    m_listing.clearFilter();
    m_panel.load(selecting);
}

// Applies only while the panel shows this archive, which is tested when asked and again when the
// answer comes. A failed reading leaves the old entries in place.
void PanelNavigation::rereadArchive(const QString &archivePath, const QString &status)
{
    if (!m_listing.archive() || m_listing.archive()->archive != archivePath)
        return;
    // The number is read but not raised: reading again is no move, so it gives way to an archive
    // being opened and does not cancel it.
    const quint64 number = m_archiveRequest;
    Background::run(
        m_reply, [archivePath] { return Archive::list(archivePath); },
        [this, number, archivePath, status](Result<Archive::Listing> listed) {
            if (m_panel.isClosed() || !listed || number != m_archiveRequest || !m_listing.archive()
                || m_listing.archive()->archive != archivePath)
                return;
            // The selection is remembered by name, because the new entries replace the items it
            // was made of.
            QSet<QString> chosen;
            for (const FileItem &item : m_marks.selectedItems())
                chosen.insert(item.name);
            m_listing.showArchiveEntries(std::make_shared<const ArchiveEntries>(std::move(listed->entries)), chosen);
            m_panel.setProgressText(status);
            QPointer<FilePanelTile> self(&m_panel);
            // After three seconds the status goes, unless the panel has gone or its footer shows
            // something else by then.
            QTimer::singleShot(3000, &m_panel, [self, status] {
                if (self && self->progressText() == status)
                    self->setProgressText(std::nullopt);
            });
        });
}

// The rows may have changed while the archive was being read, so the row is looked up again by
// name. If the item is no longer there, nothing is opened.
void PanelNavigation::openAsFile(const QString &name)
{
    const int row = m_views.model()->rowOfName(name, m_listing.cursorHint());
    if (row >= 0)
        PanelCommander::of(&m_panel)->open(row);
}

// Rows and the parent -------------------------------------------------------------------------------------------

void PanelNavigation::openRow(int row)
{
    const FileListModel *model = m_views.model();
    const FileItem *item = model->item(row);
    // The parent row has no item behind it, so it is recognised by its place; another row without
    // an item is ignored.
    if (!item) {
        if (row == 0 && model->showsParentRow())
            goToParent();
        return;
    }
    const ArchiveLocation *archive = m_listing.archive();
    // Folders are tested before archive names, so a folder called "old.zip" is entered as a
    // folder. The last test leaves symbolic links inside an archive to the ordinary opening, even
    // when they are named like one.
    if (archive && item->isDirectory) {
        if (const std::optional<QString> entry = archive->entryPath(item->path))
            showArchive(archive->showing(*entry), std::nullopt);
    } else if (item->isDirectory) {
        navigate(item->path, std::nullopt, true);
    } else if (Archive::isArchive(item->name) && !(archive && item->isSymbolicLink)) {
        enterArchive(item->path, {}, std::nullopt, {});
    } else {
        PanelCommander::of(&m_panel)->open(row);
    }
}

void PanelNavigation::goToParent()
{
    // Results stand in place of their folder, so the way up from them is that folder itself and
    // not the one above it.
    if (m_listing.results()) {
        navigate(m_listing.directory(), std::nullopt, true);
        return;
    }
    if (const ArchiveLocation *archive = m_listing.archive()) {
        // From "a/b" the way up is "a" with the cursor on "b". From the root of a nested archive
        // it is the outer archive, with the cursor on the nested one. From the root of the
        // outermost it is the folder on disk, and only that step is recorded.
        if (!archive->folder.isEmpty())
            showArchive(archive->showing(ArchiveLocation::parentOf(archive->folder)),
                        ArchiveLocation::nameOf(archive->folder));
        else if (archive->outer)
            showArchive(*archive->outer, ArchiveLocation::nameOf(archive->entryInOuter));
        else
            navigate(parentOf(archive->path), lastComponent(archive->path), true);
        return;
    }
    const QString &directory = m_listing.directory();
    if (directory == QLatin1String("/")) {
        QApplication::beep();
        return;
    }
    navigate(parentOf(directory), lastComponent(directory), true);
}

void PanelNavigation::goBack(bool forward)
{
    NavigationHistory::Place current{ m_listing.address(), std::nullopt };
    if (const FileItem *item = m_views.cursorItem())
        current.selected = item->name;
    // The place being left is handed over with the request, and the moves below do not record it a
    // second time.
    const auto place = forward ? m_history.goForward(current) : m_history.goBack(current);
    if (!place) {
        QApplication::beep();
        return;
    }
    // Only a place whose path names an archive on the way asks the file system first.
    const QStringList parts = place->folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (std::none_of(parts.begin(), parts.end(), [](const QString &part) { return Archive::isArchive(part); })) {
        navigate(place->folder, place->selected, false);
        return;
    }
    goWhenFound(
        [place = *place] {
            std::optional<Destination> inArchive = throughArchive(place.folder);
            if (inArchive) {
                // throughArchive finds only the archive and the folder inside it, so the
                // remembered item is added here.
                inArchive->selecting = place.selected;
                return *inArchive;
            }
            // The path may be a plain folder that merely has an archive's name, or the archive may
            // be gone. The place is then listed as it stands, without the search for the nearest
            // folder that resolve makes.
            return Destination{ place.folder, place.selected, std::nullopt, {} };
        },
        false);
}
