#include "FileProbe.h"

#include "Base/NativePath.h"

#include <sys/stat.h>

namespace FileProbe {

std::optional<Answer> probe(const QString &path, double)
{
    struct stat status {};
    if (::stat(NativePath::encode(path).constData(), &status) != 0)
        return Answer{};
    return Answer{true, S_ISDIR(status.st_mode)};
}

QString nearestFolder(const QString &path, double timeout)
{
    QString current = path;
    while (!current.isEmpty()) {
        const auto answer = probe(current, timeout);
        if (!answer || (answer->exists && answer->isFolder))
            return current;
        if (current == QLatin1String("/"))
            break;
        const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
        current = slash <= 0 ? QStringLiteral("/") : current.left(slash);
    }
    return QStringLiteral("/");
}

} // namespace FileProbe
