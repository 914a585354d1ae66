#pragma once

#include "Layout/ConnectionList.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// "connections.json" read off the main thread, and written by the file's StoreSaver: each save goes after the ones
// before it, a write that a newer save will follow is left out, and what is pending when the program ends is still
// written. A file that cannot be decoded is kept aside by the first write ("connections.json.damaged"); one that
// cannot be read is never replaced.
class ConnectionsStore : public QObject
{
    Q_OBJECT

public:
    explicit ConnectionsStore(const QString &path, QObject *parent = nullptr);
    ~ConnectionsStore() override;

    // What was found: the list (empty when the file was missing or unusable), and why the file was unusable.
    struct Loaded
    {
        ConnectionList list;
        std::optional<QString> problem;
        bool sshfsFound = false;
    };
    // Reads the file and looks for sshfs; `done` runs on the main thread.
    void load(std::function<void(const Loaded &)> done);
    // Writes `list`; `done` gets the outcome of its write (a failure: why), or of the newer write that took its
    // place.
    void save(const ConnectionList &list, std::function<void(const std::optional<QString> &failure)> done = {});
    bool isWriting() const { return m_writing > 0; }

private:
    struct Newest; // the number of the newest save, read by the writes

    QString m_path;
    std::shared_ptr<Newest> m_newest;
    int m_writing = 0;
};
