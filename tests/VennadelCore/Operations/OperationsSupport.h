#pragma once

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Base/Result.h"
#include "Operations/IoFaults.h"
#include "Operations/PosixFs.h"
#include "Support/TempTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OperationsTest {

// The error code of a result: 0 when it succeeded.
template<typename T> int errorCode(const Result<T> &result)
{
    return result ? 0 : result.error().code();
}

inline QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (qsizetype i = 0; i + 4 <= size; i += 4) {
        const quint32 value = generator.generate();
        memcpy(bytes.data() + i, &value, 4);
    }
    return bytes;
}

inline struct stat statOf(const QString &path)
{
    struct stat st
    {
    };
    ::lstat(NativePath::encode(path).constData(), &st);
    return st;
}

inline bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(NativePath::encode(path).constData(), &st) == 0;
}

// The names in a folder, hidden ones included, in the order of their bytes.
inline QStringList namesIn(const QString &folder)
{
    QList<QByteArray> names;
    const FileDescriptor fd(PosixFs::openFolder(AT_FDCWD, NativePath::encode(folder).constData()));
    if (fd)
        PosixFs::list(fd.get(), [&](const char *name, unsigned char) { names.append(name); });
    std::sort(names.begin(), names.end());
    QStringList result;
    for (const QByteArray &name : names)
        result.append(NativePath::decode(name));
    return result;
}

// The contents of a file, read by the bytes of its path.
inline QByteArray contentsOf(const QString &path)
{
    QByteArray contents;
    const FileDescriptor fd(::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC));
    char buffer[65536];
    ssize_t n;
    while (fd && (n = ::read(fd.get(), buffer, sizeof buffer)) > 0)
        contents.append(buffer, n);
    return contents;
}

// Installs a fault injector for one test and removes it afterwards.
class Faults
{
public:
    explicit Faults(IoFaults::Injector injector) { IoFaults::install(std::move(injector)); }
    ~Faults() { IoFaults::reset(); }
};

// A tmpfs mounted inside a temporary folder, for tests that need a second file system; not mounted when the
// machine does not allow it (the test is then skipped).
class TmpfsMount
{
public:
    explicit TmpfsMount(const QString &path)
        : m_path(path)
    {
        const QByteArray native = NativePath::encode(path);
        for (qsizetype slash = native.indexOf('/', 1); slash != -1; slash = native.indexOf('/', slash + 1))
            ::mkdir(native.left(slash).constData(), 0755);
        ::mkdir(native.constData(), 0755);
        m_mounted = ::mount("tmpfs", NativePath::encode(path).constData(), "tmpfs", 0, "size=64m") == 0;
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(NativePath::encode(m_path).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_mounted = false;
};

// Runs the event loop until `condition` holds or ten seconds have passed.
inline bool waitUntil(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace OperationsTest
