/*
 * Loads and saves the list of servers without blocking the main thread. load() turns both kinds of
 * failure into a message beside an empty list, so its caller has one path to handle. save()
 * numbers each call, and a queued write compares its number with the newest to see whether it is
 * still needed.
 */
#include "ConnectionsStore.h"

#include "Base/Background.h"
#include "Base/Error.h"
#include "Base/NativePath.h"
#include "Config/StoreSaver.h"
#include "Navigation/SftpMount.h"

#include <QCoreApplication>
#include <QPointer>

#include <atomic>

// Shared with the queued writes, so they can still read the number when the store is gone. It is
// atomic because save() raises it while a write elsewhere may be reading it.
struct ConnectionsStore::Newest
{
    std::atomic<quint64> number = 0;
};

ConnectionsStore::ConnectionsStore(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_newest(std::make_shared<Newest>())
{
}

ConnectionsStore::~ConnectionsStore() = default;

void ConnectionsStore::load(std::function<void(const Loaded &)> done)
{
    Background::run(
        this,
        [path = m_path] {
            Loaded loaded;
            loaded.sshfsFound = SftpMount::sshfs().has_value();
            Result<ConnectionList> read = ConnectionList::load(path);
            if (read) {
                loaded.list = std::move(*read);
            } else if (read.error().code() == Error::Unreadable) {
                // This code stands for contents that can't be decoded; a file that couldn't be
                // read at all takes the last branch.
                loaded.problem = QCoreApplication::translate(
                                     "ConnectionsStore",
                                     "“%1” can't be read as a list of servers. The list starts empty; the file is kept "
                                     "as “%1.damaged” when the list is first changed.")
                                     .arg(NativePath::displayText(path));
            } else {
                loaded.problem = QCoreApplication::translate(
                                     "ConnectionsStore",
                                     "“%1” can't be read: %2. The list starts empty, and changes are not saved over it.")
                                     .arg(NativePath::displayText(path), read.error().text());
            }
            return loaded;
        },
        [done = std::move(done)](const Loaded &loaded) {
            if (done)
                done(loaded);
        });
}

void ConnectionsStore::save(const ConnectionList &list, std::function<void(const std::optional<QString> &)> done)
{
    ++m_writing;
    const quint64 number = ++m_newest->number;
    QPointer<ConnectionsStore> self(this);
    StoreSaver::of(m_path).change(
        [list, path = m_path, newest = m_newest, number]() -> Result<void> {
            // The writes go in the order of the saves: one that a newer save follows is left to that one.
            if (number < newest->number.load())
                return {};
            return list.save(path);
        },
        this,
        [self, done = std::move(done)](const Result<void> &outcome) {
            if (!self)
                return;
            // Lowered only when the outcome arrives, so isWriting() covers the time in the queue
            // too.
            --self->m_writing;
            if (done)
                done(outcome ? std::nullopt : std::optional<QString>(outcome.error().text()));
        });
}
