/*
 * Gives the test process a fresh temporary folder, points its home and XDG variables into it and
 * deletes it at normal exit; sandboxRoot() has a path to return only after isolateProcess() has
 * run.
 */
#include "TestEnvironment.h"

#include <QByteArray>
#include <QDir>

#include <cstdlib>
#include <unistd.h>

namespace VennadelTest {

namespace {
QByteArray g_root;

void removeTree(const QByteArray &path)
{
    QDir(QString::fromLocal8Bit(path)).removeRecursively();
}
} // namespace

void isolateProcess()
{
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray pattern = base + "/vennadel-test-XXXXXX";
    // mkdtemp replaces the X's inside `pattern` itself, which afterwards holds the real folder
    // name.
    if (!mkdtemp(pattern.data()))
        std::abort();
    g_root = pattern;
    // Registered after g_root is constructed, so it runs before g_root is destroyed.
    std::atexit([] { removeTree(g_root); });

    const auto sub = [](const char *name) {
        QByteArray path = g_root + "/" + name;
        QDir().mkpath(QString::fromLocal8Bit(path));
        return path;
    };
    qputenv("HOME", sub("home"));
    qputenv("XDG_CONFIG_HOME", sub("home/.config"));
    qputenv("XDG_DATA_HOME", sub("home/.local/share"));
    qputenv("XDG_CACHE_HOME", sub("home/.cache"));
    qputenv("XDG_STATE_HOME", sub("home/.local/state"));

    // For the programs the tests start; the test mains select the process's own character type.
    qputenv("LC_CTYPE", "C.UTF-8");
}

QString sandboxRoot()
{
    return QString::fromLocal8Bit(g_root);
}

} // namespace VennadelTest
