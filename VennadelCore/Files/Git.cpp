#include "Git.h"

#include "Base/ChildProcess.h"
#include "Base/NativePath.h"

#include <QHash>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>

#include <unistd.h>

extern char **environ;

namespace {

constexpr int TimeLimitMs = 60 * 1000;

struct Setting
{
    QString key;
    QString value;
};

// Our environment without anything of a caller's git session (GIT_DIR, GIT_WORK_TREE, GIT_CONFIG_PARAMETERS,
// GIT_CONFIG_COUNT, GIT_EXTERNAL_DIFF, …), which must not steer the status call, and with `settings` in force.
QByteArrayList cleanEnvironment(const QList<Setting> &settings)
{
    QByteArrayList env;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QByteArray variable(*entry);
        if (!variable.startsWith("GIT_") && !variable.startsWith("LC_ALL="))
            env.append(variable);
    }
    env.append("GIT_OPTIONAL_LOCKS=0");
    env.append("GIT_TERMINAL_PROMPT=0");
    env.append("GIT_PAGER=cat");
    env.append("LC_ALL=C");
    // Each key and value reaches git as one variable, never split at "=" as "-c key=value" is.
    env.append("GIT_CONFIG_COUNT=" + QByteArray::number(settings.size()));
    for (qsizetype i = 0; i < settings.size(); ++i) {
        env.append("GIT_CONFIG_KEY_" + QByteArray::number(i) + '=' + NativePath::encode(settings.at(i).key));
        env.append("GIT_CONFIG_VALUE_" + QByteArray::number(i) + '=' + NativePath::encode(settings.at(i).value));
    }
    return env;
}

// Runs git in `root` with `settings` in force: the standard output, or why there is none. An exit with
// `emptyExit` (git config's "nothing matched") gives an empty output.
Result<QByteArray> runGit(const QString &git, const QString &root, const QStringList &arguments,
                          const QList<Setting> &settings, const std::stop_token &stop, int emptyExit = -1)
{
    ChildProcess::Options options;
    options.environment = cleanEnvironment(settings);
    options.folder = root; // entered by its bytes
    options.searchPath = false;
    options.closeOthers = true;
    // Status is background work: let the user's own programs go first.
    options.niceness = 10;
    QByteArray output;
    const Result<ChildProcess::Ending> ended = ChildProcess::run(
        QStringList { git } + arguments, options,
        [&output](QByteArrayView piece) {
            output.append(piece);
            return true;
        },
        stop, std::chrono::milliseconds(TimeLimitMs));
    if (!ended) {
        if (ended.error().isCancelled())
            return Error::cancelled();
        if (ended.error().code() == ETIMEDOUT)
            return Error::system(ETIMEDOUT, root);
        return Error(Error::Unreadable, root);
    }
    if (emptyExit >= 0 && ended->status == emptyExit)
        return QByteArray();
    if (ended->status != 0)
        return Error(Error::Unreadable, root);
    return output;
}

// The settings that switch off every program the repository's configuration could make status run.
Result<QList<Setting>> hardening(const QString &git, const QString &root, const std::stop_token &stop)
{
    QList<Setting> settings {
        { QStringLiteral("core.fsmonitor"), QStringLiteral("false") },
        { QStringLiteral("core.hooksPath"), QStringLiteral("/dev/null") },
        { QStringLiteral("core.untrackedCache"), QStringLiteral("false") },
        { QStringLiteral("status.submoduleSummary"), QStringLiteral("false") },
        { QStringLiteral("submodule.recurse"), QStringLiteral("false") },
    };
    // Filter drivers (clean and process commands) run for files whose stat data changed. Those that the
    // repository itself defines are emptied; the user's own (global and system) drivers are kept.
    const Result<QByteArray> filters =
        runGit(git, root,
               { QStringLiteral("config"), QStringLiteral("-z"), QStringLiteral("--show-scope"),
                 QStringLiteral("--name-only"), QStringLiteral("--get-regexp"), QStringLiteral("^filter\\.") },
               settings, stop, 1);
    if (!filters)
        return filters.error(); // without the list, no driver could be switched off
    const QList<QByteArray> fields = filters->split('\0');
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &scope = fields.at(i);
        if (scope == "global" || scope == "system")
            continue;
        const QByteArray &key = fields.at(i + 1);
        const qsizetype last = key.lastIndexOf('.');
        if (last <= 7)
            continue;
        // Between "filter." and the last ".": any bytes but a line feed and NUL.
        const QByteArray driver = key.mid(7, last - 7);
        const QString name = NativePath::decode(driver);
        if (NativePath::hasUndecodedBytes(name))
            return Error(Error::Refused, root); // the environment would not carry its bytes exactly
        for (const char *field : { "clean", "smudge", "process" })
            settings.append({ QStringLiteral("filter.%1.%2").arg(name, QLatin1String(field)), QString() });
        settings.append({ QStringLiteral("filter.%1.required").arg(name), QStringLiteral("false") });
    }
    return settings;
}

// Whether git takes settings from GIT_CONFIG_COUNT (2.31 and later); an older one would ignore them.
bool takesEnvironmentSettings(const QString &git)
{
    static std::mutex lock;
    static QHash<QString, bool> known;
    std::lock_guard guard(lock);
    if (const auto found = known.constFind(git); found != known.constEnd())
        return *found;
    const Result<QByteArray> output = runGit(git, QStringLiteral("/"), { QStringLiteral("version") }, {}, {});
    bool takes = false;
    if (output) {
        // "git version 2.39.5"
        const QList<QByteArray> words = output->trimmed().split(' ');
        const QList<QByteArray> parts = words.size() >= 3 ? words.at(2).split('.') : QList<QByteArray>();
        const int major = parts.size() >= 2 ? parts.at(0).toInt() : 0;
        const int minor = parts.size() >= 2 ? parts.at(1).toInt() : 0;
        takes = major > 2 || (major == 2 && minor >= 31);
    }
    known.insert(git, takes);
    return takes;
}

QString canonicalPath(const QString &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(NativePath::encode(path).constData(), resolved))
        return {};
    return NativePath::decode(resolved);
}

} // namespace

QString Git::executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("git"));
}

QString Git::repositoryRoot(const QString &folder)
{
    QString path = canonicalPath(folder);
    if (path.isEmpty())
        return {};
    for (;;) {
        const QString marker = path == QLatin1String("/") ? QStringLiteral("/.git") : path + QLatin1String("/.git");
        if (::access(NativePath::encode(marker).constData(), F_OK) == 0)
            return path;
        if (path == QLatin1String("/"))
            return {};
        const qsizetype slash = path.lastIndexOf('/');
        path = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }
}

Result<Git::FolderStatus> Git::status(const QString &folder, std::stop_token stop)
{
    const QString git = executable();
    if (git.isEmpty())
        return Error::system(ENOENT, QStringLiteral("git"));
    const QString canonical = canonicalPath(folder);
    const QString root = repositoryRoot(canonical);
    if (root.isEmpty())
        return Error::system(ENOENT, folder);
    if (!takesEnvironmentSettings(git))
        return Error(Error::Refused, root);
    const Result<QList<Setting>> settings = hardening(git, root, stop);
    if (!settings)
        return settings.error();
    const QStringList arguments { QStringLiteral("--no-optional-locks"),
                                  QStringLiteral("status"),
                                  QStringLiteral("--porcelain=v2"),
                                  QStringLiteral("-z"),
                                  QStringLiteral("--branch"),
                                  QStringLiteral("--untracked-files=normal"),
                                  QStringLiteral("--ignored=traditional"),
                                  QStringLiteral("--ignore-submodules=dirty") };
    const Result<QByteArray> output = runGit(git, root, arguments, *settings, stop);
    if (!output)
        return output.error();
    FolderStatus result;
    result.status = GitStatus::parse(*output);
    if (canonical != root)
        result.folder = root == QLatin1String("/") ? canonical.mid(1) : canonical.mid(root.size() + 1);
    return result;
}
