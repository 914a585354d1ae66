/*
 * Watches files copied out of archives and writes them back into their entries once they were
 * saved. `track` registers a copy and starts a timer; `check` reads the time and size of the
 * copies in the background, `apply` picks one that changed and has settled, and `write` updates
 * the archive and reports through `onUpdate` or `notify`. One check and one write run at a time,
 * guarded by `m_checking` and `m_updating`. The destructor hands unwritten changes to a shared
 * background lane, which the program can wait for at its end.
 */
#include "ArchiveWriteBack.h"

#include "Base/Background.h"
#include "Base/BackgroundLane.h"
#include "Base/NativePath.h"
#include "Files/Archive.h"
#include "Operations/PosixFs.h"
#include "Transfers/ArchiveNotices.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy missing at this many polls in a row is no longer watched.
constexpr int missesBeforeDropping = 5;

QString newName(const QString &prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

// Only picks a random name for the folder; nothing is created on disk here. The timer stays off
// until the first `track`.
ArchiveWriteBack::ArchiveWriteBack(QObject *owner)
    : QObject(owner)
    , m_owner(owner)
    , m_folder(QDir::tempPath() + QLatin1Char('/') + newName(QStringLiteral("Vennadel-")))
{
    setObjectName(QStringLiteral("archiveWriteBack"));
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &ArchiveWriteBack::check);
}

ArchiveWriteBack *ArchiveWriteBack::of(QObject *owner)
{
    QObject *parent = owner ? owner : static_cast<QObject *>(QCoreApplication::instance());
    // The object is found again as a direct child of its owner, which gives one per owner. A
    // deeper search could return the one of a nested owner. With no owner, the application object
    // takes that place.
    if (auto *found = parent->findChild<ArchiveWriteBack *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new ArchiveWriteBack(owner ? owner : parent);
}

ArchiveWriteBack::~ArchiveWriteBack()
{
    m_timer.stop();
    // What was saved but not yet written goes into its archive before the copies are removed; the copies whose
    // write failed stay where they are.
    struct Pending
    {
        // Plain copies of what the background work needs, because this object and its sessions are
        // gone by the time the lane runs it.
        QString file, archive, entryPath;
        std::optional<Stamp> written;
        bool failed;
    };
    std::vector<Pending> sessions;
    for (const Session &session : m_sessions)
        sessions.push_back({ session.file, session.archive, session.entryPath, session.written, session.failed });
    const QString folder = m_folder;
    // The archives may be large or on a slow mount: written off the main thread, so that closing a window never
    // holds the others; the program's end waits for these writes (waitForClosedWindows).
    Background::start(closedWindows(), [sessions = std::move(sessions), folder]() mutable {
        // Passes until nothing changes: a write into an inner archive's copy changes that copy, which then goes
        // into its outer archive.
        for (int pass = 0; pass < 8; ++pass) {
            bool wrote = false;
            // Say a note was copied out of inner.zip, itself a copy out of outer.zip. Writing the
            // note changes inner.zip's copy, and if that session came earlier in the list, the
            // next pass writes it into outer.zip. The limit on passes ends the loop even if a copy
            // keeps changing.
            for (Pending &session : sessions) {
                const std::optional<Stamp> now = stampOf(session.file);
                // Skips a copy that is gone, one that never got a first stamp to compare with, and
                // one unchanged since its last write.
                if (!now || !session.written || *now == *session.written)
                    continue;
                session.failed = !Archive::update(session.archive, session.entryPath, session.file);
                // Set after a failure too, so the next pass does not try the same content again.
                // `failed` keeps the result for the cleanup below.
                session.written = now;
                wrote = true;
            }
            if (!wrote)
                break;
        }
        QSet<QString> kept;
        // `failed` may also come from a write made while the window was open. Such a copy is not
        // written again unless it changed, but its folder is kept.
        for (const Pending &session : sessions) {
            if (session.failed && stampOf(session.file))
                kept.insert(PosixFs::parentPath(session.file));
        }
        if (kept.isEmpty()) {
            PosixFs::removeTree(folder);
            return;
        }
        // Everything but the folders of the kept copies.
        const int fd = PosixFs::openFolder(AT_FDCWD, PosixFs::native(folder).constData());
        if (fd < 0)
            return;
        // Names are collected first and removed afterwards, so the folder does not change while it
        // is being read.
        QList<QByteArray> names;
        PosixFs::list(fd, [&](const char *name, unsigned char) { names.append(QByteArray(name)); });
        for (const QByteArray &name : std::as_const(names)) {
            if (!kept.contains(PosixFs::join(folder, PosixFs::fromNative(name))))
                PosixFs::removeTree(fd, name.constData());
        }
        ::close(fd);
    });
}

BackgroundLane &ArchiveWriteBack::closedWindows()
{
    // One write at a time, in the order the windows closed; never destroyed, as the program's end waits for it.
    static BackgroundLane *const lane = new BackgroundLane(1);
    return *lane;
}

bool ArchiveWriteBack::waitForClosedWindows(std::chrono::milliseconds limit)
{
    return closedWindows().waitForIdle(limit);
}

// Accepts an existing folder, so it can be called again for the same path. It must be a real
// folder of the effective user with no rights for group or others: mode 0755 leaves 055 after the
// mask and gives `EPERM`, 0700 leaves 0. `lstat` does not follow links, so a link to a folder is
// refused too.
std::optional<Error> ArchiveWriteBack::makePrivateFolder(const QString &path)
{
    const QByteArray native = NativePath::encode(path);
    if (::mkdir(native.constData(), 0700) == 0)
        return std::nullopt;
    if (errno != EEXIST)
        return Error::fromErrno(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0)
        return Error::fromErrno(path);
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)
        return Error::system(EPERM, path);
    return std::nullopt;
}

Result<QString> ArchiveWriteBack::makeItemFolder(const QString &base)
{
    if (const std::optional<Error> failed = makePrivateFolder(base))
        return *failed;
    const QString folder = base + QLatin1Char('/') + newName(QString());
    // Unlike for the base, an existing folder is an error here: the item's folder has to be new
    // and empty.
    if (::mkdir(NativePath::encode(folder).constData(), 0700) != 0)
        return Error::fromErrno(folder);
    return folder;
}

std::optional<ArchiveWriteBack::Stamp> ArchiveWriteBack::stampOf(const QString &path)
{
    struct stat status {};
    if (::lstat(NativePath::encode(path).constData(), &status) != 0)
        return std::nullopt;
    // Time in nanoseconds, so two saves within one second can differ: 5 s and 20 ns give
    // 5000000020. The cast comes before the multiplication to do it in 64 bits.
    return Stamp{ qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, qint64(status.st_size) };
}

// The pointer leads into `m_sessions` and is valid only until a session is added or erased.
ArchiveWriteBack::Session *ArchiveWriteBack::find(const QString &file)
{
    for (Session &session : m_sessions) {
        if (session.file == file)
            return &session;
    }
    return nullptr;
}

bool ArchiveWriteBack::isTracking(const QString &file) const
{
    return std::any_of(m_sessions.begin(), m_sessions.end(), [&](const Session &s) { return s.file == file; });
}

// A file already tracked keeps its first archive and entry; the second call changes nothing.
// Without `written`, the stamp of the first poll that finds the file becomes the state to compare
// with, and no write follows from it.
void ArchiveWriteBack::track(const QString &file, const QString &archive, const QString &entryPath,
                             std::optional<Stamp> written)
{
    if (find(file))
        return;
    Session session;
    session.file = file;
    session.archive = archive;
    session.entryPath = entryPath;
    session.written = written;
    session.awaitingFirst = !written;
    m_sessions.push_back(std::move(session));
    if (!m_timer.isActive())
        m_timer.start();
}

void ArchiveWriteBack::check()
{
    // A tick during a running check or write is dropped, not queued; a later tick picks the
    // changes up.
    if (m_updating || m_checking || m_sessions.empty())
        return;
    m_checking = true;
    QStringList files;
    for (const Session &session : m_sessions)
        files.append(session.file);
    Background::run(
        this,
        [files] {
            std::vector<std::pair<QString, std::optional<Stamp>>> stamps;
            for (const QString &file : files)
                stamps.emplace_back(file, stampOf(file));
            return stamps;
        },
        [this](std::vector<std::pair<QString, std::optional<Stamp>>> stamps) {
            m_checking = false;
            apply(stamps);
        });
}

void ArchiveWriteBack::apply(const std::vector<std::pair<QString, std::optional<Stamp>>> &stamps)
{
    if (m_updating)
        return;
    std::optional<std::pair<QString, Stamp>> chosen;
    for (const auto &[file, stamp] : stamps) {
        Session *session = find(file);
        if (!session)
            continue;
        if (!stamp) {
            // The count must reach five polls in a row, about five seconds, so a copy that
            // vanishes briefly while a program replaces it stays watched. Erasing invalidates
            // `session`, hence the `continue` right after.
            if (++session->misses >= missesBeforeDropping)
                m_sessions.erase(m_sessions.begin() + (session - m_sessions.data()));
            continue;
        }
        session->misses = 0;
        if (session->awaitingFirst) {
            session->awaitingFirst = false;
            session->written = stamp;
            continue;
        }
        if (session->written && *stamp == *session->written)
            continue;
        // A change is written once two polls see the same stamp, so a file still growing is left
        // alone. Sizes of 140 and then 180 bytes start the wait anew; 180 seen again with the same
        // time selects the file. The `break` leaves the remaining files to a later poll.
        if (session->seen && *stamp == *session->seen) {
            chosen = { file, *stamp };
            break;
        }
        session->seen = stamp;
    }
    if (chosen) {
        if (const Session *session = find(chosen->first))
            write(*session, chosen->second);
    }
}

void ArchiveWriteBack::write(const Session &session, const Stamp &stamp)
{
    m_updating = true;
    // Copied out because `session` refers into `m_sessions`, which may change before the
    // background work ends.
    const QString file = session.file;
    const QString archive = session.archive;
    const QString entryPath = session.entryPath;
    Background::run(
        this,
        [archive, entryPath, file]() -> std::optional<Error> {
            Result<void> written = Archive::update(archive, entryPath, file);
            if (!written)
                return written.error();
            return std::nullopt;
        },
        [this, file, archive, entryPath, stamp](std::optional<Error> error) {
            m_updating = false;
            if (Session *now = find(file)) {
                // This is the stamp from before the update, so a save made during the update
                // differs from it and is found by a later poll. It is set after a failure as well:
                // the write is tried again only when the copy changes.
                now->written = stamp;
                now->seen.reset();
                now->failed = error.has_value();
            }
            if (onUpdate)
                onUpdate(archive, entryPath, error, file);
            else
                notify(archive, entryPath, error, file);
        });
}

QString ArchiveWriteBack::keptNote(const QString &copy)
{
    return tr("The edited copy stays in “%1”.").arg(NativePath::displayText(copy));
}

void ArchiveWriteBack::follow(ArchivePanel *panel)
{
    // Panels that are gone are dropped here, and a panel is entered once, so `notify` does not
    // reread it twice for one write.
    std::erase_if(m_panels, [](const WeakArchivePanel &each) { return !each; });
    if (std::none_of(m_panels.begin(), m_panels.end(), [panel](const WeakArchivePanel &each) { return each.get() == panel; }))
        m_panels.emplace_back(panel);
}

void ArchiveWriteBack::notify(const QString &archive, const QString &entryPath, const std::optional<Error> &error,
                              const QString &copy)
{
    // The alert belongs to the owner if that is a widget, else to the window of the first followed
    // panel still open; with neither, `window` stays null.
    QWidget *window = qobject_cast<QWidget *>(m_owner.data());
    QList<ArchivePanel *> panels;
    for (const WeakArchivePanel &each : m_panels) {
        ArchivePanel *panel = each.get();
        if (!panel)
            continue;
        panels.append(panel);
        if (!window)
            window = panel->widget()->window();
    }
    if (error) {
        QMessageBox *alert = ArchiveNotices::showFailure(window, archive, entryPath, *error);
        alert->setObjectName(QStringLiteral("writeBackFailure"));
        alert->setInformativeText(alert->informativeText() + QLatin1Char('\n') + keptNote(copy));
        return;
    }
    for (ArchivePanel *panel : std::as_const(panels))
        panel->rereadArchive(archive, ArchiveNotices::savedStatus(archive, entryPath));
}
