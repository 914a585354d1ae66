#include "Git.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr int TimeLimitMs = 60 * 1000;

QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nothing of a caller's git session (GIT_DIR, GIT_WORK_TREE, GIT_CONFIG_PARAMETERS, GIT_EXTERNAL_DIFF, …) may
    // steer the status call.
    for (const QString &key : env.keys()) {
        if (key.startsWith(QLatin1String("GIT_")))
            env.remove(key);
    }
    env.insert(QStringLiteral("GIT_OPTIONAL_LOCKS"), QStringLiteral("0"));
    env.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    env.insert(QStringLiteral("GIT_PAGER"), QStringLiteral("cat"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}

// Runs git in `root`; the standard output, or nothing when it fails, is stopped or takes too long.
std::optional<QByteArray> runGit(const QString &git, const QString &root, const QStringList &arguments,
                                 const Git::IsCancelled &isCancelled)
{
    QProcess process;
    process.setProgram(git);
    process.setArguments(QStringList { QStringLiteral("-C"), root } + arguments);
    process.setWorkingDirectory(root);
    process.setProcessEnvironment(cleanEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] {
        // Status is background work: let the user's own programs go first.
        [[maybe_unused]] const int ignored = ::nice(10);
    });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(10000))
        return std::nullopt;
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning) {
        if ((isCancelled && isCancelled()) || timer.elapsed() > TimeLimitMs) {
            process.kill();
            process.waitForFinished(5000);
            return std::nullopt;
        }
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    output += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return output;
}

// The "-c" settings that switch off every program the repository's configuration could make status run.
QStringList hardening(const QString &git, const QString &root, const Git::IsCancelled &isCancelled)
{
    QStringList settings {
        QStringLiteral("core.fsmonitor=false"),      QStringLiteral("core.hooksPath=/dev/null"),
        QStringLiteral("core.untrackedCache=false"), QStringLiteral("status.submoduleSummary=false"),
        QStringLiteral("submodule.recurse=false"),
    };
    // Filter drivers (clean and process commands) run for files whose stat data changed. Those that the
    // repository itself defines are emptied; the user's own (global and system) drivers are kept.
    const auto filters =
        runGit(git, root,
               { QStringLiteral("config"), QStringLiteral("-z"), QStringLiteral("--show-scope"),
                 QStringLiteral("--name-only"), QStringLiteral("--get-regexp"), QStringLiteral("^filter\\.") },
               isCancelled);
    if (filters) {
        const QList<QByteArray> fields = filters->split('\0');
        for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
            const QByteArray scope = fields.at(i);
            if (scope == "global" || scope == "system")
                continue;
            const QString key = QString::fromUtf8(fields.at(i + 1));
            const qsizetype last = key.lastIndexOf('.');
            if (last <= 7)
                continue;
            const QString driver = key.mid(7, last - 7); // between "filter." and the last "."
            for (const char *field : { "clean", "smudge", "process" })
                settings << QStringLiteral("filter.%1.%2=").arg(driver, QLatin1String(field));
            settings << QStringLiteral("filter.%1.required=false").arg(driver);
        }
    }
    QStringList arguments;
    for (const QString &setting : std::as_const(settings))
        arguments << QStringLiteral("-c") << setting;
    return arguments;
}

} // namespace

QString Git::executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("git"));
}

QString Git::repositoryRoot(const QString &folder)
{
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        return {};
    for (;;) {
        if (QFileInfo::exists(path + QLatin1String("/.git")))
            return path;
        if (path == QLatin1String("/"))
            return {};
        const qsizetype slash = path.lastIndexOf('/');
        path = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }
}

std::optional<Git::Result> Git::status(const QString &folder, const IsCancelled &isCancelled)
{
    const QString git = executable();
    if (git.isEmpty())
        return std::nullopt;
    const QString root = repositoryRoot(folder);
    if (root.isEmpty())
        return std::nullopt;
    QStringList arguments = hardening(git, root, isCancelled);
    arguments << QStringLiteral("--no-optional-locks") << QStringLiteral("status") << QStringLiteral("--porcelain=v2")
              << QStringLiteral("-z") << QStringLiteral("--branch") << QStringLiteral("--untracked-files=normal")
              << QStringLiteral("--ignored=traditional") << QStringLiteral("--ignore-submodules=dirty");
    const auto output = runGit(git, root, arguments, isCancelled);
    if (!output)
        return std::nullopt;
    Result result;
    result.status = GitStatus::parse(*output);
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    result.folder = canonical == root ? QString() : QDir(root).relativeFilePath(canonical);
    return result;
}
