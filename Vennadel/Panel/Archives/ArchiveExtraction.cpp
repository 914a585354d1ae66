/*
 * Turns items inside an archive into real files and passes their paths on. withFiles() takes the
 * panel's items, extracts those without a copy on a worker and returns to the main thread, where
 * the copies enter m_extracted before the callback runs; openEntry() handles a single entry and
 * leaves that map alone. Both workers use values captured beforehand, and both completions check a
 * QPointer before touching the object. m_running and m_stop tie the runs of withFiles() to
 * cancel().
 */
#include "ArchiveExtraction.h"

#include "ArchivePanel.h"
#include "ArchiveWriteBack.h"
#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Config/SizeFormat.h"
#include "Files/Archive.h"
#include "Files/ArchiveLocation.h"
#include "Tiles/TileHost.h"
#include "Transfers/PanelQuestions.h"

#include <QDir>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <mutex>

namespace {

// Extractions of at least this many bytes show how far they are.
constexpr qint64 bigExtraction = 8 * 1024 * 1024;

} // namespace

ArchiveExtraction::ArchiveExtraction(ArchivePanel *panel)
    : QObject(panel->widget())
    , m_panel(panel)
{
    setObjectName(QStringLiteral("archiveExtraction"));
}

ArchiveExtraction::~ArchiveExtraction()
{
}

// Looks among the widget's direct children only, so an object belonging to a panel nested deeper
// is not picked up. A new one becomes a child of the widget, which then owns it.
ArchiveExtraction *ArchiveExtraction::of(ArchivePanel *panel)
{
    if (auto *found = panel->widget()->findChild<ArchiveExtraction *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new ArchiveExtraction(panel);
}

QString ArchiveExtraction::extractionFolder(const ArchivePanel *panel)
{
    TileHost *host = panel ? panel->host() : nullptr;
    return ArchiveWriteBack::of(host ? host->hostObject() : nullptr)->folder();
}

QString ArchiveExtraction::nameLabel(const QString &name)
{
    return tr("“%1”").arg(NativePath::displayText(name));
}

QString ArchiveExtraction::itemsLabel(int count)
{
    return tr("%n items", "", count);
}

QString ArchiveExtraction::progressText(const QString &label)
{
    return tr("Extracting %1…").arg(label);
}

QString ArchiveExtraction::progressText(const QString &label, qint64 done, qint64 total)
{
    // One call with three arguments replaces the places in a single pass, so a name that itself
    // contains “%2” is shown as it is.
    return tr("Extracting %1… %2 of %3")
        .arg(label, sizeFormatString(SizeFormat::Short, done), sizeFormatString(SizeFormat::Short, total));
}

Error ArchiveExtraction::refusedError(const QString &entryPath)
{
    return Error(EPERM, entryPath,
                 tr("“%1” wasn't extracted: it would lead out of its folder.")
                     .arg(NativePath::displayText(ArchiveLocation::nameOf(entryPath))));
}

// Stopping is only a request: m_running falls when the completion arrives, so a second call before
// that returns true again. Runs that overlap share the source, so one call reaches them together.
// openEntry() passes no token and is not affected.
bool ArchiveExtraction::cancel()
{
    if (m_running == 0 || !m_stop)
        return false;
    m_stop->request_stop();
    return true;
}

QString ArchiveExtraction::couldNotOpen(const QString &entryPath)
{
    return tr("“%1” couldn't be opened.").arg(NativePath::displayText(ArchiveLocation::nameOf(entryPath)));
}

void ArchiveExtraction::openEntry(const QString &archive, const QString &entryPath, bool editing,
                                  std::function<void(const QString &, const QString &)> report)
{
    TileHost *host = m_panel->host();
    if (editing && !host)
        return;
    const QString base = extractionFolder(m_panel);
    QPointer<ArchiveExtraction> self(this);
    Background::run(
        this,
        [archive, entryPath, base]() -> Result<std::pair<QString, std::optional<ArchiveWriteBack::Stamp>>> {
            Result<QString> folder = ArchiveWriteBack::makeItemFolder(base);
            if (!folder)
                return folder.error();
            const QString copy = *folder + QLatin1Char('/') + ArchiveLocation::nameOf(entryPath);
            Result<Archive::Refusals> extracted = Archive::extract(entryPath, archive, copy);
            if (!extracted)
                return extracted.error();
            const std::optional<ArchiveWriteBack::Stamp> stamp = ArchiveWriteBack::stampOf(copy);
            // Extraction can report success and still leave the entry out; a missing stamp or the
            // entry among the refusals is therefore turned into an error before any copy is handed
            // over.
            if (!stamp || extracted->contains(entryPath))
                return refusedError(entryPath);
            return std::pair{ copy, stamp };
        },
        [self, archive, entryPath, editing, report](Result<std::pair<QString, std::optional<ArchiveWriteBack::Stamp>>> done) {
            if (!self)
                return;
            if (!done) {
                if (report)
                    report(couldNotOpen(entryPath), done.error().text());
                else
                    PanelQuestions::showError(self->m_panel->widget(), done.error());
                return;
            }
            TileHost *host = self->m_panel->host();
            if (!host)
                return;
            const QString &copy = done->first;
            if (editing) {
                ArchiveWriteBack *writeBack = ArchiveWriteBack::of(host->hostObject());
                writeBack->follow(self->m_panel);
                // Registered before the editor opens, with the stamp taken right after extraction,
                // so that the extracted state is the one later changes are measured from.
                writeBack->track(copy, archive, entryPath, done->second);
                self->m_panel->editFiles({ copy });
                return;
            }
            // The viewer reads the copy but shows where the entry came from. With the home folder
            // /home/u, entry docs/a.txt of /home/u/x.zip is shown as ~/x.zip/docs/a.txt; the added
            // slash in the test keeps /home/u2 from matching.
            QString shown = archive + QLatin1Char('/') + entryPath;
            if (const QString home = QDir::homePath(); shown.startsWith(home + QLatin1Char('/')))
                shown = QLatin1Char('~') + shown.mid(home.size());
            host->openViewer(copy, std::nullopt, NativePath::displayText(shown));
        });
}

std::optional<QString> ArchiveExtraction::copyOf(const QString &itemPath) const
{
    const auto found = m_extracted.constFind(itemPath);
    if (found == m_extracted.cend())
        return std::nullopt;
    return *found;
}

// Covers copies made in earlier calls too, since it goes by m_extracted and not by the jobs of one
// run. It reads the location the panel shows at that moment; items without a copy or an entry path
// there are passed over.
void ArchiveExtraction::track(const FileItems &items)
{
    const ArchiveLocation *location = m_panel->archive();
    TileHost *host = m_panel->host();
    if (!location || !host)
        return;
    ArchiveWriteBack *writeBack = ArchiveWriteBack::of(host->hostObject());
    writeBack->follow(m_panel);
    for (const FileItem &item : items) {
        const std::optional<QString> copy = copyOf(item.path);
        const std::optional<QString> entry = location->entryPath(item.path);
        if (copy && entry)
            writeBack->track(*copy, location->archive, *entry);
    }
}

// `perform` may run before this returns (no archive, or nothing left to extract) or later from the
// completion, so callers must cope with both. Inside an archive, items with no entry path and no
// copy are missing from the list handed over.
void ArchiveExtraction::withFiles(const FileItems &items, bool trackingEdits,
                                  std::function<void(const QStringList &)> perform)
{
    const ArchiveLocation *location = m_panel->archive();
    if (!location) {
        QStringList paths;
        for (const FileItem &item : items)
            paths.append(item.path);
        perform(paths);
        return;
    }
    struct Job
    {
        QString itemPath;
        QString entryPath;
        qint64 size = 0;
    };
    QList<Job> jobs;
    qint64 total = 0;
    for (const FileItem &item : items) {
        if (m_extracted.contains(item.path))
            continue;
        const std::optional<QString> entry = location->entryPath(item.path);
        if (!entry)
            continue;
        const qint64 size = location->entries ? Archive::size(*entry, *location->entries) : 0;
        jobs.append({ item.path, *entry, size });
        total += size;
    }
    QPointer<ArchiveExtraction> self(this);
    // The shared end of both routes. It looks the copies up in the order of `items`, so earlier
    // and new copies come out in the order asked for.
    auto finish = [self, items, trackingEdits, perform] {
        if (!self)
            return;
        if (trackingEdits)
            self->track(items);
        QStringList copies;
        for (const FileItem &item : items) {
            if (const std::optional<QString> copy = self->copyOf(item.path))
                copies.append(*copy);
        }
        perform(copies);
    };
    if (jobs.isEmpty()) {
        finish();
        return;
    }
    const QString label = jobs.size() == 1 ? nameLabel(ArchiveLocation::nameOf(jobs.first().entryPath))
                                           : itemsLabel(int(jobs.size()));
    const QString shown = progressText(label);
    m_panel->setProgressText(shown);
    ++m_running;
    // A stopped source cannot be reset, so a new one replaces it; otherwise an extraction started
    // after a cancel would be stopped from the outset.
    if (!m_stop || m_stop->stop_requested())
        m_stop = std::make_shared<std::stop_source>();
    const std::stop_token stop = m_stop->get_token();

    struct Outcome
    {
        QList<std::pair<QString, QString>> copies; // item path, copy
        QList<std::optional<ArchiveWriteBack::Stamp>> stamps;
        std::optional<Error> failure;
    };
    // Progress of a big extraction reaches the footer at most five times a second.
    auto shownText = std::make_shared<QString>(shown);
    // Runs on the worker and posts the update. shownText holds the text this run last set; when
    // the footer shows something else, it is no longer this run's to change and the update is
    // dropped.
    auto report = [self, label, total, shownText](const BackgroundTask &task, qint64 done) {
        task.post([self, label, done, total, shownText] {
            if (!self || self->m_panel->progressText() != *shownText)
                return;
            *shownText = progressText(label, done, total);
            self->m_panel->setProgressText(*shownText);
        });
    };
    const QString archive = location->archive;
    const QString base = extractionFolder(m_panel);
    Background::run(
        this,
        [jobs, archive, base, total, report, stop](const BackgroundTask &task) {
            Outcome outcome;
            qint64 done = 0;
            auto last = std::chrono::steady_clock::now();
            for (const Job &job : jobs) {
                Result<QString> folder = ArchiveWriteBack::makeItemFolder(base);
                if (!folder) {
                    outcome.failure = folder.error();
                    return outcome;
                }
                const QString copy = *folder + QLatin1Char('/') + ArchiveLocation::nameOf(job.entryPath);
                Archive::Progress progress;
                // The total is the sum over all jobs: three entries of 3 MiB make 9 MiB and pass
                // the 8 MiB limit, though none does alone. `done` and `last` live outside the
                // loop, so the figure keeps growing from entry to entry.
                if (total >= bigExtraction) {
                    progress = [&](qint64 bytes) {
                        done += bytes;
                        const auto now = std::chrono::steady_clock::now();
                        if (now - last >= std::chrono::milliseconds(200)) {
                            last = now;
                            report(task, done);
                        }
                    };
                }
                Result<Archive::Refusals> extracted = Archive::extract(job.entryPath, archive, copy, progress, stop);
                if (!extracted) {
                    outcome.failure = extracted.error();
                    return outcome;
                }
                const std::optional<ArchiveWriteBack::Stamp> stamp = ArchiveWriteBack::stampOf(copy);
                if (!stamp || extracted->contains(job.entryPath)) {
                    outcome.failure = refusedError(job.entryPath);
                    return outcome;
                }
                outcome.copies.append({ job.itemPath, copy });
                outcome.stamps.append(stamp);
            }
            return outcome;
        },
        [self, shownText, archive, location = *location, trackingEdits, finish](Outcome outcome) {
            if (!self)
                return;
            // Comes before the failure check, so that a failed or cancelled run also stops
            // counting and clears its own text.
            --self->m_running;
            if (self->m_panel->progressText() == *shownText)
                self->m_panel->setProgressText(std::nullopt);
            if (outcome.failure) {
                // A cancelled run ends quietly. Copies finished before the failure are not entered
                // in m_extracted, so a later call extracts them again.
                if (!outcome.failure->isCancelled())
                    PanelQuestions::showError(self->m_panel->widget(), *outcome.failure);
                return;
            }
            TileHost *host = self->m_panel->host();
            for (qsizetype i = 0; i < outcome.copies.size(); ++i) {
                const auto &[itemPath, copy] = outcome.copies[i];
                self->m_extracted.insert(itemPath, copy);
                // The stamp as extracted, so that an edit saved before the first poll is not taken for the start.
                if (trackingEdits && host && outcome.stamps[i]) {
                    // Uses the location captured at the start, since the panel may show another
                    // folder or archive by now.
                    if (const std::optional<QString> entry = location.entryPath(itemPath)) {
                        ArchiveWriteBack *writeBack = ArchiveWriteBack::of(host->hostObject());
                        writeBack->follow(self->m_panel);
                        writeBack->track(copy, archive, *entry, outcome.stamps[i]);
                    }
                }
            }
            finish();
        });
}
