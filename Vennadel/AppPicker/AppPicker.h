#pragma once

#include "Desktop/AppPickerRows.h"
#include "Navigation/ListPopover.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The pop-up that chooses the application to open files with: the recently chosen ones and those for the files'
// type without typing (1 to 9 choose at once in the empty field), every installed application by name once
// something is typed. Choosing remembers the application as recently used, closes the pop-up and hands it to
// `onChoose`. Everything it reads is read off the main thread.
class AppPicker : public ListPopover
{
    Q_OBJECT

public:
    // Where the applications come from; each runs off the main thread.
    struct Sources
    {
        std::function<QList<AppEntry>()> recent;
        std::function<std::optional<AppEntry>(const QString &mimeType)> defaultApp;
        std::function<QList<AppEntry>(const QString &mimeType)> associated;
        std::function<QList<AppEntry>()> installed;
        std::function<void(const QString &path)> remember;
        // The desktop's: RecentApps, the application catalogue, the applications folders.
        static Sources system();
    };

    AppPicker(const QString &mimeType, QWidget *parent, Sources sources = Sources::system());
    ~AppPicker() override;

    std::function<void(const AppEntry &application)> onChoose;

    // Shows the pop-up with its top left corner at `global` (kept on the screen), the field taking the keyboard.
    void popUpAt(const QPoint &global);

    const QList<AppPickerRows::Row> &rows() const { return m_rows; }
    // The recent applications and those for the type have been read.
    bool isReady() const { return m_ready; }
    bool hasInstalled() const { return m_installed.has_value(); }

protected:
    void rebuild() override;
    void activate(int row) override;
    bool takeShortcut(const PopoverList::Shortcut &shortcut) override;

private:
    void choose(const AppEntry &application);
    void fill();

    QString m_type;
    Sources m_sources;
    QList<AppEntry> m_recent;
    QStringList m_recentPaths;
    QList<AppEntry> m_forType;
    std::optional<QList<AppEntry>> m_installed;
    bool m_ready = false;
    bool m_readingInstalled = false;
    QList<AppPickerRows::Row> m_rows;
};
