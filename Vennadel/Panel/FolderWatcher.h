#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>


// Keeps a panel's listing current. On a local volume it watches the folder with inotify (the folder itself and
// its direct children; changes deeper down do not count) and calls `onChange` 0.2 s after the first change of a
// burst. On a network or FUSE volume, which sends no events for changes made elsewhere, it calls `onChange`
// every 4 s (15 s for more than 5,000 items) while `isVisible` answers true. Which volume the folder lies on and
// the watch itself are settled on a worker thread, since both may touch a slow mount. Main thread only.
class FolderWatcher : public QObject
{
    Q_OBJECT

public:
    FolderWatcher(const QString &folder, qsizetype size, std::function<bool()> isVisible,
                  std::function<void()> onChange, QObject *parent = nullptr);
    ~FolderWatcher() override;

    QString folder() const { return m_folder; }
    // Stops watching; harmless twice.
    void stop();

    // For tests: whether the watch or the polling is set up, and the polling interval (0 while watching).
    bool isReady() const { return m_ready; }
    int pollInterval() const { return m_poll.isActive() ? m_poll.interval() : 0; }

    // Called by the inotify reader for an event on this watcher's folder.
    void changed();

private:
    void started(bool network, int descriptor);

    QString m_folder;
    qsizetype m_size;
    std::function<bool()> m_isVisible;
    std::function<void()> m_onChange;
    QTimer m_coalesce;
    QTimer m_poll;
    int m_descriptor = -1;
    bool m_ready = false;
    bool m_stopped = false;
};
