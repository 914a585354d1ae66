#pragma once

#include "Layout/AddressHistory.h"

#include <QFocusEvent>
#include <QList>
#include <QString>
#include <QStringList>

// The address bar's rules that need no screen: what Tab completes, the entries of the completion menu, when a
// lost focus gives up the typed text, and the recent addresses shared by every window of the process.
namespace AddressCompletion {

constexpr qsizetype menuLimit = 40;

// The text Tab completes: the typed text, or for an empty field the shown address followed by "/".
QString textToComplete(const QString &typed, const QString &shownText);

// The folder part of a typed text: the text itself when it ends in "/", else the text without its last part.
QString folderPart(const QString &typed);

struct MenuEntry
{
    QString title; // the name
    QString text; // the field's text when chosen: the folder part, "/" where needed, the name
    friend bool operator==(const MenuEntry &, const MenuEntry &) = default;
};
// The completion menu for `typed` and the matching names: at most `menuLimit` entries, in the order given.
QList<MenuEntry> menuEntries(const QString &typed, const QStringList &names);

// Whether losing the keyboard for `reason` puts the shown address back: a click elsewhere or another window
// does; a key that moved the focus keeps the typed text, and a menu of the field's own changes nothing.
bool lostFocusReverts(Qt::FocusReason reason);

} // namespace AddressCompletion

// The recent addresses: read from "address-history.json" at the first use in the process, then kept in memory
// for all windows and written off the main thread after a change (a burst of changes once); a failure to write is
// reported (StoreSaver).
namespace AddressHistoryStore {

const AddressHistory &history();
void save(const AddressHistory &history);
// Forgets the kept history, so that the next use reads the file again (for tests).
void forget();

} // namespace AddressHistoryStore
