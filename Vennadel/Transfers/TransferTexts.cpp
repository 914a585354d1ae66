/*
 * Turns job snapshots and conflict items into display texts and sizes, and checks a typed name.
 * The functions keep no state, so the same input gives the same result under the same language and
 * locale. The indicator, the rows and the popover share them, which keeps one rule for when a job
 * counts as paused or unmeasured and one formula for the popover's height.
 */
#include "TransferTexts.h"

#include "Base/CoreText.h"
#include "Base/NativePath.h"
#include "Operations/FileOperations.h"
#include "Operations/TransferQueue.h"
#include "Support/Localization.h"

#include <QMimeDatabase>

#include <cmath>

// Rounds down, so 0.999 becomes 99 and 100 appears only for a finished fraction. Values outside 0
// to 1 are clamped first.
int TransferTexts::percentage(double fraction)
{
    return int(std::floor(std::clamp(fraction, 0.0, 1.0) * 100.0));
}

// `others` leaves out the job in the title: a fraction of 0.5 with 2 others ends in "50%  (+2)",
// and 0 adds nothing.
QString TransferTexts::summary(const QString &title, const TransferJob::Snapshot &snapshot, int others)
{
    QString text = showsResume(snapshot)
        ? CoreText::format(tr("Paused: %@"), { title })
        : CoreText::format(tr("%@ – %lld%%"), { title, qlonglong(percentage(snapshot.fraction())) });
    if (others > 0)
        text += CoreText::format(tr("  (+%lld)"), { qlonglong(others) });
    return text;
}

QString TransferTexts::status(const QString &statusText, const std::optional<QString> &pace)
{
    if (!pace || pace->isEmpty())
        return statusText;
    return CoreText::format(tr("%@ · %@"), { statusText, *pace });
}

// A paused job is never indeterminate, even when unmeasured, so its bar does not keep moving.
bool TransferTexts::isIndeterminate(const TransferJob::Snapshot &snapshot)
{
    return snapshot.state == TransferJob::State::Running && !snapshot.isMeasured();
}

// A requested pause counts already, so the button and summary change before the job reaches the
// Paused state.
bool TransferTexts::showsResume(const TransferJob::Snapshot &snapshot)
{
    return snapshot.state == TransferJob::State::Paused || snapshot.isPauseRequested;
}

// The 16 is the list's margin of 8 above and below the rows. One job gives 16 + 62 = 78 and seven
// give 450; eight would need 512 and are held at 480, where the list scrolls.
int TransferTexts::popoverHeight(int jobs)
{
    if (jobs <= 0)
        return emptyHeight;
    return std::min(maximumHeight, 16 + rowHeight * jobs);
}

QString TransferTexts::sizeText(const Conflict::Item &item)
{
    if (item.isDirectory)
        return tr("Folder");
    if (!item.size)
        return tr("—");
    return TransferQueue::formatBytes(*item.size);
}

QString TransferTexts::dateText(const Conflict::Item &item)
{
    if (!item.modified || !item.modified->isValid())
        return {};
    return Localization::locale().toString(item.modified->toLocalTime(), QLocale::ShortFormat);
}

QString TransferTexts::kindText(const Conflict::Item &item)
{
    if (item.isDirectory)
        return tr("Folder");
    // By the name alone: the item is never read for this.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(NativePath::displayText(item.name));
    // Several types can match one name and the first is taken; a name that matches none is
    // described as generic binary data.
    const QMimeType type = types.isEmpty() ? QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream"))
                                           : types.first();
    return type.comment();
}

// Called once for each side with the arguments swapped, it gives a hint to one side at most. Dates
// 1.5 seconds apart give neither side "Newer".
QStringList TransferTexts::hints(const Conflict::Item &item, const Conflict::Item &other)
{
    QStringList found;
    if (item.modified && other.modified && item.modified->isValid() && other.modified->isValid()
        && other.modified->msecsTo(*item.modified) >= 2000)
        found << tr("Newer");
    if (item.size && other.size && *item.size > *other.size)
        found << tr("Bigger");
    return found;
}

// "photo.tar.gz" gives 9, which leaves out only ".gz". A name without a dot, or with its last dot
// in front as in ".bashrc", counts whole.
int TransferTexts::stemLength(const QString &name, bool isDirectory)
{
    if (isDirectory)
        return int(name.size());
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 ? int(dot) : int(name.size());
}

std::optional<QString> TransferTexts::acceptedName(const QString &typed)
{
    QString name = typed;
    // Trimming comes before the escapes are read back, so it sees only what was typed, and the
    // result of fromDisplayText is not trimmed again.
    while (!name.isEmpty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == ' ' || name.back() == '\t'))
        name.chop(1);
    // The field shows names in their shown form (hidden characters, raw bytes and backslashes escaped): read it back.
    name = NativePath::fromDisplayText(name);
    // Runs on the decoded name, the one that is returned, and not on its escaped form.
    if (!FileOperations::validate(name))
        return std::nullopt;
    // A name the file system cannot hold would end the whole job with an error.
    if (NativePath::encode(name).size() > 255)
        return std::nullopt;
    // The limit applies to the encoded size, not to the QString's length: 255 passes and 256 is
    // refused.
    return name;
}
