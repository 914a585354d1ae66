/*
 * Converts the window list to JSON bytes and back, and loads it from and saves it to the support
 * folder. load() tries the windows file first and falls back to the session file of one window.
 * Data that is damaged or only partly readable is set aside on the way, before the next save can
 * replace it. The path kept and the count of losses stay in two file-level variables, which the
 * getters report until the next load() resets them.
 */
#include "WindowStore.h"

#include "Config/SupportFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

QByteArray WindowStore::toBytes(const QList<WindowSession> &windows)
{
    QJsonArray array;
    for (const WindowSession &window : windows)
        array.append(window.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<WindowSession>> WindowStore::fromBytes(const QByteArray &bytes, int *leftOut)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that are not valid JSON give a null document, which fails this test too. An empty
    // array passes and gives an empty list, which differs from nothing.
    if (!document.isArray())
        return std::nullopt;
    QList<WindowSession> windows;
    const QJsonArray array = document.array();
    windows.reserve(array.size());
    for (const QJsonValue &value : array) {
        if (auto window = WindowSession::fromJson(value, leftOut))
            windows.append(std::move(*window));
        else if (leftOut)
            ++*leftOut;
    }
    return windows;
}

namespace {

QString g_keptAside;
int g_leftOut = 0;

enum class Keeping { Move, Copy };

// Keeps a damaged "windows.json" (or "session.json") under a name of its own beside it: moved there, or a copy
// that stays when the file is replaced (a second link to the file, through a symbolic link to the file it points
// to, else a copy of its bytes). Empty when that fails.
QString keepAside(const QString &path, Keeping keeping, const QByteArray &bytes = {})
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1).section(u'.', 0, 0);
    const QByteArray from = QFile::encodeName(path);
    // The stamp counts whole seconds, so the name may be taken: the first try has no number, then
    // "-1" to "-99" follow before giving up.
    for (int n = 0; n < 100; ++n) {
        const QString aside = folder + name + QStringLiteral(".damaged-") + stamp
                              + (n ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".json");
        const QByteArray to = QFile::encodeName(aside);
        // Neither renameat2 with RENAME_NOREPLACE nor link replaces an earlier damaged file of the same second.
        int done = keeping == Keeping::Move
            ? ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
            : ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW);
        // A link can fail for other reasons than a taken name, for example on a file system
        // without hard links. The bytes that load() has already read are then written to a new
        // file instead.
        if (done != 0 && keeping == Keeping::Copy && errno != EEXIST) {
            QFile copy(aside);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return {};
            done = copy.write(bytes) == bytes.size() && copy.flush() ? 0 : -1;
            // A partly written copy is removed, so that it can't pass for a full one.
            if (done != 0)
                copy.remove();
            return done == 0 ? aside : QString();
        }
        if (done == 0)
            return aside;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace

QString WindowStore::lastKeptAside()
{
    return g_keptAside;
}

int WindowStore::lastLeftOut()
{
    return g_leftOut;
}

QList<WindowSession> WindowStore::load()
{
    g_keptAside.clear();
    g_leftOut = 0;
    if (const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::windowsPath())) {
        if (auto windows = fromBytes(*bytes, &g_leftOut)) {
            if (g_leftOut > 0)
                g_keptAside = keepAside(SupportFiles::windowsPath(), Keeping::Copy, *bytes);
            // An empty array returns here as well, so the session file is not consulted once the
            // windows file holds an array.
            return *windows;
        }
        // A file of nothing but white space holds nothing to rescue and stays where it is.
        if (!bytes->trimmed().isEmpty())
            g_keptAside = keepAside(SupportFiles::windowsPath(), Keeping::Move);
    }
    if (const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::sessionPath())) {
        int leftOut = 0;
        if (const auto session = Session::fromJson(QJsonDocument::fromJson(*bytes).object(), &leftOut)) {
            WindowSession window;
            window.session = *session;
            window.isMain = true;
            // Only one path can be reported: a windows file set aside above takes precedence, and
            // the session file is then not copied.
            if (leftOut > 0 && g_keptAside.isEmpty())
                g_keptAside = keepAside(SupportFiles::sessionPath(), Keeping::Copy, *bytes);
            g_leftOut = leftOut;
            return { window };
        }
    }
    return {};
}

Result<void> WindowStore::save(const QList<WindowSession> &windows)
{
    return SupportFiles::writeAtomically(SupportFiles::windowsPath(), toBytes(windows));
}
