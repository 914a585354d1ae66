#pragma once

#include "Layout/ConnectionForm.h"
#include "Layout/ConnectionList.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class ConnectionsStore;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

// The saved servers: a list, the form of the selected one, and its state. Every edit is saved at once; the form
// connects a server (or shows its folder when it is mounted), and disconnects it, one operation at a time, through
// ConnectionMounter. The dots and buttons follow the mounted volumes, mounts made by other programs included.
// The desktop's bookmarks (GTK, KDE) can be imported. Nothing here waits on a file system or a server.
class ConnectionsWindow : public QDialog
{
    Q_OBJECT

public:
    // `open` gets the folder of a server that was connected (or is, for "Show in Panel"). The list is read from
    // `path`; until it has been read the form is disabled.
    explicit ConnectionsWindow(std::function<void(const QString &folder)> open,
                               const QString &path = ConnectionList::defaultPath(), QWidget *parent = nullptr);
    ~ConnectionsWindow() override;

    const ConnectionList &list() const { return m_list; }
    bool isLoaded() const { return m_loaded; }
    bool isBusy() const { return m_busy; }
    bool isSaving() const;
    // The selected row, or -1.
    int selectedRow() const;
    void selectRow(int row);
    // The status line as shown.
    ConnectionForm::Status status() const { return m_status; }

    void addConnection();
    void removeConnection();
    void importBookmarks();
    void connectSelected();
    void disconnectSelected();
    // Reads the mount state of every server from the mounted volumes.
    void refreshMounts();

    // For tests: the bookmarks folder and KDE places file to import from.
    void setBookmarkFilesForTesting(const QString &gtkFolder, const QString &kdePlaces);

private:
    void buildViews();
    void loaded(const ConnectionList &list, const std::optional<QString> &problem, bool sshfsFound);
    void rebuildRows();
    void updateRow(int row);
    void showSelected();
    void showDetails(const Connection &connection);
    void fieldsChanged();
    void addressChanged();
    void update(const Connection &connection, int row);
    void save();
    void setBusy(bool busy, const Connection &connection);
    std::optional<Connection> selected() const;
    std::optional<QString> mountFolder(const Connection &connection) const;

    std::function<void(const QString &)> m_open;
    ConnectionsStore *m_store = nullptr;
    ConnectionList m_list;
    bool m_loaded = false;
    bool m_busy = false;
    bool m_sshfsFound = true;
    bool m_showing = false; // the form is being filled in: its own changes are not edits
    std::optional<QUuid> m_busyFor;
    std::optional<QString> m_progress;
    QHash<QUuid, QString> m_mountPoints;
    QHash<QUuid, QString> m_errors;
    std::optional<QString> m_loadProblem;
    std::optional<QString> m_saveFailure;
    ConnectionForm::Status m_status;
    QString m_gtkBookmarks;
    QString m_kdePlaces;

    QListWidget *m_table = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_importButton = nullptr;
    QWidget *m_form = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QLabel *m_noticeLabel = nullptr;
    QLineEdit *m_addressField = nullptr;
    QLineEdit *m_nameField = nullptr;
    QComboBox *m_kindPopup = nullptr;
    QLineEdit *m_hostField = nullptr;
    QLineEdit *m_portField = nullptr;
    QLabel *m_pathLabel = nullptr;
    QLineEdit *m_pathField = nullptr;
    QLineEdit *m_userField = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_connectButton = nullptr;
    QPushButton *m_disconnectButton = nullptr;
};
