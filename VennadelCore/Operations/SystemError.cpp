/*
 * Pairs an errno value with a path and builds the text for it, and classifies errno values by name
 * and by whether they suggest a lost server. The constructor builds the text once and stores it as
 * UTF-8 for `what()`, while `message()` puts it together again at each call.
 */
#include "Operations/SystemError.h"

#include "Config/CoreText.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

SystemError::SystemError(int code, QString path, QString message)
    : m_code(code)
    , m_path(std::move(path))
    , m_message(std::move(message))
{
    // The parameter hides the method of the same name, hence `this->`. It reads the members, so it
    // must run after they are initialised.
    m_what = this->message().toUtf8();
}

QString SystemError::message() const
{
    if (!m_message.isEmpty())
        return m_message;
    const QString name = QFileInfo(m_path).fileName();
    // The name is empty for an empty path, for "/" and for a path that ends in a slash; the
    // system's text then stands alone.
    if (name.isEmpty())
        return systemText(m_code);
    return CoreText::format(CoreText::tr("“%@”: %@."), { name, systemText(m_code) });
}

const char *SystemError::what() const noexcept
{
    // The pointer leads into a member, so it is valid only while this object lives and is not
    // assigned to.
    return m_what.constData();
}

QString SystemError::systemText(int code)
{
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be in the buffer.
    const char *text = strerror_r(code, buffer, sizeof buffer);
    // The text is copied into the string here, before the local buffer goes away.
    return QString::fromLocal8Bit(text);
}

QString SystemError::symbolicName(int code)
{
    switch (code) {
    case EPERM:
        return QStringLiteral("EPERM");
    case ENOENT:
        return QStringLiteral("ENOENT");
    case EIO:
        return QStringLiteral("EIO");
    case EACCES:
        return QStringLiteral("EACCES");
    case EBUSY:
        return QStringLiteral("EBUSY");
    case EEXIST:
        return QStringLiteral("EEXIST");
    case EXDEV:
        return QStringLiteral("EXDEV");
    case ENOTDIR:
        return QStringLiteral("ENOTDIR");
    case EISDIR:
        return QStringLiteral("EISDIR");
    case EINVAL:
        return QStringLiteral("EINVAL");
    case ENOSPC:
        return QStringLiteral("ENOSPC");
    case EROFS:
        return QStringLiteral("EROFS");
    case ENAMETOOLONG:
        return QStringLiteral("ENAMETOOLONG");
    case ENOTEMPTY:
        return QStringLiteral("ENOTEMPTY");
    case ELOOP:
        return QStringLiteral("ELOOP");
    // On Linux ENOTSUP has the same value, so it gets this name too, and a second label for it
    // would not compile.
    case EOPNOTSUPP:
        return QStringLiteral("EOPNOTSUPP");
    case ENETDOWN:
        return QStringLiteral("ENETDOWN");
    case ENETUNREACH:
        return QStringLiteral("ENETUNREACH");
    case ENETRESET:
        return QStringLiteral("ENETRESET");
    case ECONNABORTED:
        return QStringLiteral("ECONNABORTED");
    case ECONNRESET:
        return QStringLiteral("ECONNRESET");
    case ENOTCONN:
        return QStringLiteral("ENOTCONN");
    case ETIMEDOUT:
        return QStringLiteral("ETIMEDOUT");
    case EHOSTDOWN:
        return QStringLiteral("EHOSTDOWN");
    case EHOSTUNREACH:
        return QStringLiteral("EHOSTUNREACH");
    case ESTALE:
        return QStringLiteral("ESTALE");
    case EDQUOT:
        return QStringLiteral("EDQUOT");
    default:
        return QString::number(code);
    }
}

bool SystemError::isNetworkError(int code)
{
    switch (code) {
    // EIO can also come from a failing local disk, so true does not prove that a network was
    // involved.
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
