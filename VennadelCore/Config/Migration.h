#pragma once

#include "Base/Result.h"

#include <QString>
#include <QStringList>

class QSettings;

// The one-time move from the former product, Vexmora: its support folder ($XDG_CONFIG_HOME/Vexmora) and its user
// defaults (QSettings files in that folder, one per defaults domain) are copied into ours.
class Migration
{
public:
    // $XDG_CONFIG_HOME/Vexmora.
    static QString formerSupportDirectory();
    // The former product's identifiers, "de.dorvath.Vexmora" and "Vexmora": its defaults domains and the names
    // of its desktop entries.
    static const QStringList &formerIdentifiers();

    // At process start, before anything else: when our support folder does not exist yet and the former one does,
    // copies every item of it except "Mounts" into ours. The copy is made in a temporary sibling that becomes our
    // folder only when complete; a failure is logged ("Vennadel: the files of Vexmora couldn't be copied: ...")
    // and start-up goes on.
    static void copyFiles();
    // The same from `from` into `to`; on failure `to` is not created. Only folders, regular files and symbolic
    // links are copied (a FIFO or a device is left behind, never opened).
    static Result<void> copyFiles(const QString &from, const QString &to);

    // Right after copyFiles(): unless our user defaults hold "MigratedFromVexmora", copies every key of the
    // former defaults (de.dorvath.Vexmora.conf, then Vexmora.conf in the former folder) that ours lack, then sets
    // "MigratedFromVexmora". A FIFO or a device in the place of one of these files is never opened: nothing is
    // copied then, and the reason is logged.
    static void copyPreferences();
    // The same with the given files and defaults; a former file named after `ownIdentifier` is skipped.
    static void copyPreferences(const QStringList &formerFiles, QSettings &ours,
                                const QString &ownIdentifier = QStringLiteral("Vennadel"));

    // Whether to make Vennadel the default file manager at start: only when it can be the default and the one
    // that has the role now (the owner of org.freedesktop.FileManager1, the inode/directory handler of
    // mimeapps.list; given as desktop entry ids or names, with or without ".desktop") is the former product.
    // The switch itself is the application's (its D-Bus and mimeapps layer).
    static bool shouldTakeOverFileViewer(bool canBeDefault, const QStringList &currentHandlers);
};
