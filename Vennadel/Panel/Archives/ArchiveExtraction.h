#pragma once

#include "Base/Error.h"
#include "Files/FileItem.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class ArchivePanel;

// The one way a panel hands its items to anything outside it (applications, the viewer, the editor, the preview):
// items inside an archive are first extracted, off the main thread, each into a new private folder inside the
// window's extraction folder, at most once per item and panel; the footer tells "Extracting …" meanwhile, with
// the share done for big ones. Nothing is ever written outside that folder: names that would lead out (absolute
// paths, "..", links pointing out) are refused by the archive reader. Copies handed over for editing are watched
// and written back (ArchiveWriteBack). One object belongs to each panel (`of`).
class ArchiveExtraction : public QObject
{
    Q_OBJECT

public:
    static ArchiveExtraction *of(ArchivePanel *panel);
    ~ArchiveExtraction() override;

    // The panel's extraction folder: its window's private folder (one for the application without a window).
    static QString extractionFolder(const ArchivePanel *panel);

    // Calls `perform` on the main thread with real paths for `items`, in their order: at once outside an archive
    // or when every item was extracted before; otherwise after extracting the others. A failure shows its alert,
    // records nothing and performs nothing. With `trackingEdits` every copy is watched for write-back.
    void withFiles(const FileItems &items, bool trackingEdits, std::function<void(const QStringList &)> perform);
    // The copy of an item path, when this panel has extracted it.
    std::optional<QString> copyOf(const QString &itemPath) const;
    bool isExtracting() const { return m_running > 0; }
    // Stops the running extractions (nothing is handed over then); false when none runs.
    bool cancel();

    // Views (or, `editing`, edits and watches) one entry of an archive that the panel need not show, as a search
    // hit inside an archive is opened: a new copy each time. A failure goes to `report` (a message and its
    // detail) when given, else to an alert.
    void openEntry(const QString &archive, const QString &entryPath, bool editing,
                   std::function<void(const QString &message, const QString &detail)> report = {});
    static QString couldNotOpen(const QString &entryPath);

    // The footer's texts.
    static QString progressText(const QString &label);
    static QString progressText(const QString &label, qint64 done, qint64 total);
    static QString itemsLabel(int count);
    static QString nameLabel(const QString &name);
    // The failure for an entry that was not written because it would lead out of its folder.
    static Error refusedError(const QString &entryPath);

private:
    explicit ArchiveExtraction(ArchivePanel *panel);
    void track(const FileItems &items);

    ArchivePanel *m_panel;
    QHash<QString, QString> m_extracted;
    int m_running = 0;
    std::shared_ptr<std::stop_source> m_stop;
};
