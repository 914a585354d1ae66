/*
 * Opens the project's issue form in the browser, for a bug with the version and a description of
 * the system filled in. open() gathers these texts and url() only puts them together, so the
 * address can be built from any values.
 */
#include "FeedbackLinks.h"

#include "Base/NativePath.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSysInfo>
#include <QUrlQuery>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Ends in a slash because url() appends "issues/new" directly.
const char *const FeedbackLinks::repository = "https://github.com/vennadel/vennadel/";

QUrl FeedbackLinks::url(Kind kind, const QString &version, const QString &system)
{
    QUrl url(QString::fromLatin1(repository) + QStringLiteral("issues/new"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("template"),
                       kind == Kind::Bug ? QStringLiteral("bug.yml") : QStringLiteral("feature.yml"));
    if (kind == Kind::Bug) {
        // Encoded beforehand because QUrlQuery leaves a plus sign as it is, and form decoding
        // reads that as a space: "1.2+3" is sent as "1.2%2B3".
        query.addQueryItem(QStringLiteral("version"), QString::fromLatin1(QUrl::toPercentEncoding(version)));
        query.addQueryItem(QStringLiteral("system"), QString::fromLatin1(QUrl::toPercentEncoding(system)));
    }
    url.setQuery(query);
    return url;
}

void FeedbackLinks::open(Kind kind)
{
    const QUrl address = url(kind, appVersion(), systemText());
    if (address.isValid())
        QDesktopServices::openUrl(address);
}

QString FeedbackLinks::appVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("development") : version;
}

QString FeedbackLinks::systemText()
{
    return QStringLiteral("Linux ") + QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion()
        + QStringLiteral("), ") + machineModel();
}

QString FeedbackLinks::machineModel()
{
    // An empty text means that the file is missing, unreadable or blank; the device tree is then
    // asked instead.
    const QString model = machineModel(QStringLiteral("/sys/class/dmi/id/product_name"));
    return model.isEmpty() ? machineModel(QStringLiteral("/sys/firmware/devicetree/base/model")) : model;
}

QString FeedbackLinks::machineModel(const QString &path)
{
    // O_NONBLOCK keeps open() from waiting on a pipe without a writer. The type is checked on the
    // open descriptor, so it is that of the very file being read.
    const int fd = ::open(NativePath::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat status
    {
    };
    QByteArray bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char buffer[256];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0)
            bytes = QByteArray(buffer, count);
    }
    ::close(fd);
    // Device tree texts end in a zero byte, the others in a newline; cutting at both serves either
    // source, and empty input stays empty.
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const qsizetype line = bytes.indexOf('\n');
    if (line >= 0)
        bytes.truncate(line);
    return QString::fromUtf8(bytes).trimmed();
}
