#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

struct ArchiveLocation;
class TileHost;

// A file panel as its archive work sees it: extracting, adding and writing back entries, the drops and pastes
// that end in an archive. The panel hands itself to that work as this, so the work knows nothing of the panel
// but what is here; the file panel is the one implementation.
class ArchivePanel
{
public:
    // The panel's widget: the parent of the work's objects and questions. The panel exists while it does.
    virtual QWidget *widget() = 0;
    // The window, while it exists.
    virtual TileHost *host() const = 0;
    // The folder the panel shows; inside an archive, the folder that holds the (outermost) archive file.
    virtual QString directory() const = 0;
    // The folder inside an archive that the panel shows; none while it shows a plain folder.
    virtual const ArchiveLocation *archive() const = 0;
    // A text the footer shows instead of its counts while set.
    virtual std::optional<QString> progressText() const = 0;
    virtual void setProgressText(const std::optional<QString> &text) = 0;
    // Reads the archive file `archivePath` again when the panel shows it, keeping the cursor on its item, and
    // shows `status` in the footer for a while.
    virtual void rereadArchive(const QString &archivePath, const QString &status) = 0;
    // Lists the panel's folder again after the work changed it; not while an item is being renamed there.
    virtual void reloadAfterChange() = 0;
    // Opens files on disk in the configured text editor.
    virtual void editFiles(const QStringList &files) = 0;

protected:
    ~ArchivePanel() = default;
};

// A panel that may be gone when background work answers: empty once the panel's widget is destroyed.
class WeakArchivePanel
{
public:
    WeakArchivePanel() = default;
    WeakArchivePanel(ArchivePanel *panel)
        : m_widget(panel ? panel->widget() : nullptr)
        , m_panel(panel)
    {
    }

    ArchivePanel *get() const { return m_widget ? m_panel : nullptr; }
    ArchivePanel *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QWidget> m_widget;
    ArchivePanel *m_panel = nullptr;
};
