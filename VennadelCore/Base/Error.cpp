#include "Base/Error.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"

#include <cerrno>
#include <cstring>

Error::Error(int code, QString path, QString text)
    : m_code(code)
    , m_path(std::move(path))
    , m_text(std::move(text))
{
}

Error Error::fromErrno(const QString &path)
{
    return system(errno, path);
}

Error Error::system(int code, const QString &path)
{
    return Error(code, path);
}

Error Error::cancelled()
{
    return Error(Cancelled, QString(), CoreText::tr("The operation was stopped."));
}

QString Error::text() const
{
    if (!m_text.isEmpty())
        return m_text;
    if (m_code <= 0)
        return CoreText::tr("The operation couldn't be completed.");
    QString name = m_path.mid(m_path.lastIndexOf(u'/') + 1);
    if (name.isEmpty())
        name = m_path;
    if (name.isEmpty())
        return systemText(m_code);
    return CoreText::format(CoreText::tr("“%@”: %@."), { NativePath::displayText(name), systemText(m_code) });
}

QString Error::systemText(int code)
{
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be in the buffer.
    const char *text = strerror_r(code, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

QString Error::symbolicName(int code)
{
    if (const char *name = code > 0 ? strerrorname_np(code) : nullptr)
        return QString::fromLatin1(name);
    return QString::number(code);
}

bool Error::isNetworkError(int code)
{
    switch (code) {
    case EIO:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ESTALE:
        return true;
    default:
        return false;
    }
}
