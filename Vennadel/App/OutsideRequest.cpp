#include "OutsideRequest.h"

#include "Base/FileUrl.h"
#include "Base/NativePath.h"

#include <QUrl>

#include <sys/stat.h>

Result<QString> OutsideRequest::path(const QString &argument)
{
    const QString shown = NativePath::displayText(argument);
    QString path;
    if (argument.startsWith(u'/')) {
        path = argument;
    } else {
        const QUrl url(argument, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty())
            return Error(Error::Refused, argument,
                         tr("“%1” is a relative path: only absolute paths and file:// URIs are accepted.").arg(shown));
        const std::optional<QString> local = FileUrl::toPath(url);
        if (!local || !local->startsWith(u'/'))
            return Error(Error::Refused, argument,
                         tr("“%1” is not a local file: only absolute paths and file:// URIs are accepted.").arg(shown));
        path = *local;
    }
    if (path.contains(u'\n') || path.contains(u'\r'))
        return Error(Error::InvalidName, path,
                     tr("“%1” holds a line break, which no name shown here may hold.").arg(NativePath::displayText(path)));
    if (NativePath::hasUndecodedBytes(path))
        return Error(Error::InvalidName, path,
                     tr("“%1” holds bytes that are not UTF-8 text.").arg(NativePath::displayText(path)));
    struct stat st;
    if (::lstat(NativePath::encode(path).constData(), &st) != 0)
        return Error(errno, path, tr("“%1” does not exist.").arg(NativePath::displayText(path)));
    return path;
}

Result<QStringList> OutsideRequest::paths(const QStringList &arguments)
{
    QStringList paths;
    QStringList refusals;
    int code = 0;
    for (const QString &argument : arguments) {
        Result<QString> one = path(argument);
        if (one) {
            paths.append(*one);
        } else {
            refusals.append(one.error().text());
            code = one.error().code();
        }
    }
    if (!refusals.isEmpty())
        return Error(code, {}, refusals.join(u'\n'));
    return paths;
}
