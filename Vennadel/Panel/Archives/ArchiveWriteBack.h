#pragma once

#include "ArchivePanel.h"
#include "Base/Error.h"
#include "Base/Result.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class BackgroundLane;

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>


// The files a window has extracted from archives, in a private folder of its own (mode 0700, a new name per
// window), and the write-back of the ones opened for editing: a tracked copy that changed and then stayed the same
// for a whole poll (1 s) is written into its archive in place of its entry, by the core's atomic update. One write
// runs at a time per window, so two edits of one archive are written one after the other. A copy that goes missing
// (an editor that saves by replacing the file) is kept watched for a few polls. A failed write leaves the archive
// as it was and keeps the copy, also when the window closes; changes not yet written when the window closes are
// written (in the background, before the copies go) and the program's end waits for them. The file system is read
// and written off the main thread only.
class ArchiveWriteBack : public QObject
{
    Q_OBJECT

public:
    struct Stamp
    {
        qint64 modified = 0; // nanoseconds since the epoch
        qint64 size = 0;
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };

    // The object of a window (`owner`: the window controller, or any host object), made on first use as its child;
    // without an owner one object for the whole application.
    static ArchiveWriteBack *of(QObject *owner);
    // Starts writing what was saved but not yet written (without waiting for it), then removes the copies.
    ~ArchiveWriteBack() override;
    // Waits until the writes of the objects destroyed so far have ended, at most `limit`; false when some still
    // runs. For the program's end and tests.
    static bool waitForClosedWindows(std::chrono::milliseconds limit);

    // The window's extraction folder (not made here; see makePrivateFolder).
    QString folder() const { return m_folder; }
    // Makes `path` a folder of mode 0700, or accepts it when it already is one of ours (not a link, our owner,
    // nobody else may enter it). Reads the file system.
    static std::optional<Error> makePrivateFolder(const QString &path);
    // A new folder of its own inside `base` (made private first) for one extracted item. Reads the file system.
    static Result<QString> makeItemFolder(const QString &base);
    // The stamp of a file, none when it cannot be read. Reads the file system.
    static std::optional<Stamp> stampOf(const QString &path);

    // Starts watching the copy `file` of the entry `entryPath` of `archive`; `written` is its stamp as extracted
    // (none: read at the next poll). Tracking a tracked copy again changes nothing.
    void track(const QString &file, const QString &archive, const QString &entryPath,
               std::optional<Stamp> written = std::nullopt);
    bool isTracking(const QString &file) const;
    bool isUpdating() const { return m_updating; }
    bool isChecking() const { return m_checking; }
    // One poll, as the timer runs it.
    void check();
    void setPollInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // Tells `panel` (a panel of the window that showed an archive or handed out copies to edit) of every
    // write-back from now on; following again changes nothing.
    void follow(ArchivePanel *panel);

    // Told after every write-back, on the main thread. Without it the followed panels that show the archive read
    // it again with "Saved …", and a failure is shown as an alert on their window that also says where the edited
    // copy is.
    std::function<void(const QString &archive, const QString &entryPath, const std::optional<Error> &error,
                       const QString &copy)>
        onUpdate;

    // "The edited copy stays in “…”." for a failed write-back.
    static QString keptNote(const QString &copy);

private:
    explicit ArchiveWriteBack(QObject *owner);
    static BackgroundLane &closedWindows();

    struct Session
    {
        QString file;
        QString archive;
        QString entryPath;
        std::optional<Stamp> written;
        std::optional<Stamp> seen;
        bool awaitingFirst = false;
        int misses = 0;
        bool failed = false;
    };

    Session *find(const QString &file);
    void apply(const std::vector<std::pair<QString, std::optional<Stamp>>> &stamps);
    void write(const Session &session, const Stamp &stamp);
    void notify(const QString &archive, const QString &entryPath, const std::optional<Error> &error,
                const QString &copy);

    QPointer<QObject> m_owner;
    QString m_folder;
    std::vector<Session> m_sessions;
    std::vector<WeakArchivePanel> m_panels;
    QTimer m_timer;
    bool m_updating = false;
    bool m_checking = false;
};
