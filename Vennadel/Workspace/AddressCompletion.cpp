/*
 * Text rules for the address field, and one process-wide cache of the recent addresses. Completion
 * cuts the typed text after its last "/" and puts that part before every name it offers. The cache
 * is filled on the first read, replaced on save and emptied by forget.
 */
#include "AddressCompletion.h"

#include "Config/StoreSaver.h"

#include <optional>

QString AddressCompletion::textToComplete(const QString &typed, const QString &shownText)
{
    if (!typed.isEmpty())
        return typed;
    // The root "/" stays as it is instead of becoming "//".
    return shownText.endsWith(u'/') ? shownText : shownText + u'/';
}

QString AddressCompletion::folderPart(const QString &typed)
{
    if (typed.endsWith(u'/'))
        return typed;
    const qsizetype slash = typed.lastIndexOf(u'/');
    // "/usr/lo" gives "/usr/"; "lo" gives an empty folder part, so names are then offered bare.
    return slash < 0 ? QString() : typed.left(slash + 1);
}

QList<AddressCompletion::MenuEntry> AddressCompletion::menuEntries(const QString &typed, const QStringList &names)
{
    QString folder = folderPart(typed);
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    QList<MenuEntry> entries;
    for (const QString &name : names) {
        if (entries.size() == menuLimit)
            break;
        entries.append({name, folder + name});
    }
    return entries;
}

bool AddressCompletion::lostFocusReverts(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason;
}

namespace {
std::optional<AddressHistory> &cached()
{
    static std::optional<AddressHistory> history;
    return history;
}
} // namespace

const AddressHistory &AddressHistoryStore::history()
{
    if (!cached())
        cached() = AddressHistory::load();
    return *cached();
}

void AddressHistoryStore::save(const AddressHistory &history)
{
    // The cache changes before the write, so history() returns the new list at once.
    cached() = history;
    const QString path = AddressHistory::defaultPath();
    StoreSaver::of(path).save([history, path] { return history.save(path); });
}

void AddressHistoryStore::forget()
{
    // References returned earlier by history() are invalid after this.
    cached().reset();
}
