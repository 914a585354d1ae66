#include "FileItem.h"

#include "Base/NativePath.h"

QString FileItem::extension() const
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}

QUrl FileItem::urlOf(const QString &path)
{
    if (!NativePath::hasUndecodedBytes(path))
        return QUrl::fromLocalFile(path);
    // Every byte outside what a URL path may hold as it is ("/" and RFC 3986's pchar) is percent-encoded.
    const QByteArray encoded = NativePath::encode(path).toPercentEncoding("/!$&'()*+,;=:@");
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + encoded, QUrl::StrictMode);
}
