#pragma once

#include "SearchTarget.h"

#include "Base/Result.h"
#include "Tools/DateFilter.h"
#include "Tools/SearchCriteria.h"
#include "Tools/SearchHistory.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class ResultBuffer;
class SearchResultsModel;
class SearchResultsTableView;

// The search window: a form that states what to look for (name masks, text inside files, kind, size, date, the
// folder and four switches), the recent searches behind the name field, and the table the hits stream into while
// the search runs on a worker thread. Its actions on a hit (go to, show all in the panel, view, edit) go to the
// panel that opened it through `SearchTarget`.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    // The engine that does a search: reports every hit through `found` on the calling (worker) thread until
    // done or `stop` is requested. The default walks the folders, or asks the file-name index with `useSpotlight`.
    using Engine = std::function<Result<void>(const QString &folder, const SearchCriteria &criteria,
                                              std::stop_token stop,
                                              const std::function<void(const SearchResult &)> &found)>;

    SearchDialog(const QString &folder, SearchTarget target, QWidget *parent = nullptr);
    ~SearchDialog() override;

    // The criteria the form states, or the message why they cannot be searched (a size that does not fit).
    Result<SearchCriteria> criteria() const;
    std::optional<DateFilter> dateFilter() const;
    void showCriteria(const SearchCriteria &criteria);
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);

    void startSearch();
    void stopSearch();
    void toggleSearch();
    bool isSearching() const { return bool(m_stop); }

    void goToResult();
    void showInPanel();
    void viewResult();
    void editResult();
    void reject() override;

    // The recent-searches menu, built anew from the store.
    QMenu *historyMenu();
    void chooseRecentSearch(int index);
    void removeRecentSearch(int index);
    void clearRecentSearches();

    // Whether the file-name index can be asked on this system.
    static bool indexAvailable();
    // For tests: the engine of the searches started from now on (empty: the real one).
    static void setEngineForTesting(Engine engine);

    // The parts, for tests.
    QLineEdit *maskField() const { return m_maskField; }
    QLineEdit *textField() const { return m_textField; }
    QCheckBox *subfoldersBox() const { return m_subfoldersBox; }
    QCheckBox *archivesBox() const { return m_archivesBox; }
    QCheckBox *hiddenBox() const { return m_hiddenBox; }
    QCheckBox *indexBox() const { return m_indexBox; }
    QButtonGroup *kindGroup() const { return m_kindGroup; }
    QComboBox *sizeComparison() const { return m_sizeComparison; }
    QLineEdit *sizeField() const { return m_sizeField; }
    QComboBox *sizeUnit() const { return m_sizeUnit; }
    QComboBox *dateAttribute() const { return m_dateAttribute; }
    QComboBox *dateCondition() const { return m_dateCondition; }
    QSpinBox *dateAmount() const { return m_dateAmount; }
    QComboBox *dateUnit() const { return m_dateUnit; }
    QDateTimeEdit *datePicker() const { return m_datePicker; }
    QComboBox *folderChooser() const { return m_folderChooser; }
    QLabel *folderLabel() const { return m_folderLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    SearchResultsTableView *tableView() const { return m_table; }
    SearchResultsModel *model() const { return m_model; }
    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *viewButton() const { return m_viewButton; }
    QPushButton *editButton() const { return m_editButton; }
    QPushButton *goToButton() const { return m_goToButton; }
    QPushButton *panelButton() const { return m_panelButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildForm();
    void sizeComparisonChanged();
    void dateChanged();
    void indexChanged();
    void updateButtons();
    void flush();
    void finishSearch(bool stopped, const std::optional<QString> &failure);
    void setHistory(const SearchHistory &history);
    const SearchResult *selectedResult() const;
    bool handleBoundKey(QKeyEvent *event);
    void popUpHistory();

    QString m_folder;
    SearchTarget m_target;
    std::shared_ptr<ResultBuffer> m_buffer;
    std::optional<std::stop_source> m_stop;
    quint64 m_searchNumber = 0;
    SearchCriteria m_resultsCriteria;
    QList<SearchHistory::Entry> m_history;
    QTimer *m_flushTimer = nullptr;

    QLineEdit *m_maskField = nullptr;
    QAction *m_historyAction = nullptr;
    QLineEdit *m_textField = nullptr;
    QButtonGroup *m_kindGroup = nullptr;
    QComboBox *m_sizeComparison = nullptr;
    QLineEdit *m_sizeField = nullptr;
    QComboBox *m_sizeUnit = nullptr;
    QComboBox *m_dateAttribute = nullptr;
    QComboBox *m_dateCondition = nullptr;
    QSpinBox *m_dateAmount = nullptr;
    QComboBox *m_dateUnit = nullptr;
    QDateTimeEdit *m_datePicker = nullptr;
    QComboBox *m_folderChooser = nullptr;
    QLabel *m_folderLabel = nullptr;
    QCheckBox *m_subfoldersBox = nullptr;
    QCheckBox *m_archivesBox = nullptr;
    QCheckBox *m_hiddenBox = nullptr;
    QCheckBox *m_indexBox = nullptr;
    QPushButton *m_searchButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progress = nullptr;
    SearchResultsTableView *m_table = nullptr;
    SearchResultsModel *m_model = nullptr;
    QPushButton *m_viewButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_goToButton = nullptr;
    QPushButton *m_panelButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPointer<QMenu> m_menu;
};
