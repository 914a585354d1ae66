#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>


// The file panel's entries of the user defaults: the widths the user gave the columns ("PanelColumnWidths"),
// the masks of the mask sheet ("MaskHistory", "MaskSelectionIsRegularExpression") and the last settings of the
// batch rename sheet ("BatchRenameSettings"). They are read once, off the main
// thread, when first asked for, and kept in memory for every panel; every change is written off the main thread,
// a burst of changes in as few writes as it allows. Until they are read a panel shows the initial widths and the
// sheet no history; what is changed meanwhile is kept over what the file says and written once it is read. Main
// thread only.
class PanelDefaults : public QObject
{
    Q_OBJECT

public:
    static PanelDefaults *instance();
    ~PanelDefaults() override;

    // Starts reading the defaults, unless they are read or being read.
    void load();
    bool isLoaded() const { return m_loaded; }

    // The width the user gave a column (by its name in the settings); none for none.
    std::optional<int> columnWidth(const QString &column) const;
    void setColumnWidth(const QString &column, int width);
    // The masks used last, newest first.
    QStringList maskHistory() const { return m_maskHistory; }
    // Puts `mask` first in the history (at most 16 are kept).
    void rememberMask(const QString &mask);
    void clearMaskHistory();
    bool maskIsRegularExpression() const { return m_maskIsRegularExpression; }
    void setMaskIsRegularExpression(bool on);
    // The batch rename sheet's settings as last used (an invalid value when none were kept).
    QVariant batchRenameSettings() const { return m_batchRenameSettings; }
    void setBatchRenameSettings(const QVariantMap &settings);

    // For tests: waits until every change is written, then forgets what was read, so that it is read again.
    static void forgetForTesting();

Q_SIGNALS:
    // The defaults are read: a panel shows the kept widths now.
    void loaded();

private:
    explicit PanelDefaults(QObject *parent);
    void changed(const QString &key);
    void write();

    struct Writing;

    std::shared_ptr<Writing> m_writing;
    bool m_loaded = false;
    bool m_loading = false;
    quint64 m_loadGeneration = 0;
    QHash<QString, int> m_widths;
    QStringList m_maskHistory;
    bool m_maskIsRegularExpression = false;
    QVariant m_batchRenameSettings;
    // The keys changed since the defaults were last read: kept over what the file says, written once it is read.
    QStringList m_changed;
    // The widths and masks changed before the defaults were read, merged into what the file says.
    QHash<QString, int> m_widthsSet;
    QStringList m_masksRemembered;
    bool m_maskHistoryCleared = false;
};
