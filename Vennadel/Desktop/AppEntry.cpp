/*
 * Turns the raw keys of a desktop entry into plain fields, so that listing, searching and
 * launching work on values and not on the file. read parses the file and hands the interface
 * locale and the current desktops to fromDesktopEntry, which takes both as arguments and so can
 * also be run for another locale or desktop. The Exec text is parsed only in commandLines, so a
 * malformed command is reported at launch and doesn't make read fail here.
 */
#include "AppEntry.h"

#include "Base/NativePath.h"
#include "DesktopEntry.h"
#include "ExecLine.h"

#include <QLocale>
#include <QStandardPaths>

#include <unistd.h>

AppEntry AppEntry::fromDesktopEntry(const DesktopEntry &entry, const QString &entryPath, const QString &id,
                                    const QString &locale, const QStringList &desktops)
{
    AppEntry app;
    app.path = entryPath;
    // Without a slash lastIndexOf gives -1 and mid(0) keeps the whole text. Only the last path
    // component is used, so an ID that also encodes a subfolder has to be passed in.
    app.desktopId = id.isEmpty() ? entryPath.mid(entryPath.lastIndexOf(u'/') + 1) : id;
    const std::optional<QString> type = entry.rawValue(QStringLiteral("Type"));
    app.isApplication = !type || *type == u"Application";
    app.exec = entry.string(QStringLiteral("Exec"));
    app.icon = entry.localeString(QStringLiteral("Icon"), locale);
    app.mimeTypes = entry.list(QStringLiteral("MimeType"));
    app.untranslatedName = entry.string(QStringLiteral("Name"));
    app.name = entry.localeString(QStringLiteral("Name"), locale);
    if (app.name.isEmpty()) {
        app.name = NativePath::displayText(app.desktopId);
        if (app.name.endsWith(QLatin1String(".desktop")))
            app.name.chop(8);
    }
    app.genericName = entry.localeString(QStringLiteral("GenericName"), locale);
    app.keywords = entry.localeList(QStringLiteral("Keywords"), locale);
    app.tryExec = entry.string(QStringLiteral("TryExec"));
    app.workingFolder = entry.string(QStringLiteral("Path"));
    app.terminal = entry.boolean(QStringLiteral("Terminal"));
    app.deleted = entry.boolean(QStringLiteral("Hidden"));

    bool shownHere = true;
    // An empty OnlyShowIn sets no limit; otherwise one match is enough, and a NotShowIn match
    // below still overrules it. With the desktops "ubuntu" and "GNOME", OnlyShowIn=GNOME shows the
    // entry, and NotShowIn=ubuntu beside it hides it again. Letter case counts in both, so the
    // names from currentDesktops must not be lower-cased.
    if (const QStringList only = entry.list(QStringLiteral("OnlyShowIn")); !only.isEmpty()) {
        shownHere = false;
        for (const QString &desktop : desktops)
            shownHere = shownHere || only.contains(desktop);
    }
    for (const QString &desktop : entry.list(QStringLiteral("NotShowIn")))
        shownHere = shownHere && !desktops.contains(desktop);
    app.hidden = !app.isApplication || app.deleted || !shownHere || entry.boolean(QStringLiteral("NoDisplay"));
    return app;
}

QStringList AppEntry::currentDesktops()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
}

Result<AppEntry> AppEntry::read(const QString &entryPath, const QString &id)
{
    Result<DesktopEntry> entry = DesktopEntry::read(entryPath);
    if (!entry)
        return entry.error();
    return fromDesktopEntry(*entry, entryPath, id, QLocale().name(), currentDesktops());
}

bool AppEntry::isInstalled() const
{
    if (tryExec.isEmpty())
        return true;
    if (!tryExec.contains(u'/'))
        return !QStandardPaths::findExecutable(tryExec).isEmpty();
    return ::access(NativePath::encode(tryExec).constData(), X_OK) == 0;
}

Result<QList<QStringList>> AppEntry::commandLines(const QStringList &files) const
{
    const auto refused = [this](const QString &why) {
        return Error(Error::Unreadable, path, tr("“%1” can't be started: %2.").arg(name, why));
    };
    if (!isApplication || exec.isEmpty())
        return refused(tr("its desktop entry has no command"));
    const Result<ExecLine> line = ExecLine::parse(exec);
    if (!line)
        return refused(tr("its command is malformed (%1)").arg(line.error().text()));
    return line->commandLines(files, ExecLine::Context { name, icon, path });
}

QStringList AppEntry::arguments(const QStringList &files) const
{
    // The reason for a refusal is dropped here; a caller that has to show it needs commandLines.
    const Result<QList<QStringList>> lines = commandLines(files);
    return lines && !lines->isEmpty() ? lines->first() : QStringList();
}
