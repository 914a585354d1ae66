#include "Base/FileUrl.h"

#include "Base/NativePath.h"

namespace FileUrl {

QUrl fromPath(const QString &path)
{
    if (!NativePath::hasUndecodedBytes(path))
        return QUrl::fromLocalFile(path);
    // Everything a path segment may hold as it is; every other byte percent-encoded.
    return QUrl::fromEncoded("file://" + NativePath::encode(path).toPercentEncoding("/!$&'()*+,;=:@"),
                             QUrl::StrictMode);
}

std::optional<QString> toPath(const QUrl &url)
{
    if (!url.isValid() || !url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return std::nullopt;
    return NativePath::decode(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace FileUrl
