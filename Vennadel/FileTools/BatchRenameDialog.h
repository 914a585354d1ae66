#pragma once

#include "Base/BackgroundTask.h"
#include "Operations/ItemPlacement.h"
#include "Tools/BatchRenameForm.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class BatchRenamePreviewModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

// The sheet that gives many items new names at once: a pattern with placeholders, a search and replace, a case
// change and a counter, with every resulting name in a live preview. The names and their checks (which look at
// the folders) are computed off the main thread after every change; a result that an edit overtook is dropped.
// It renames nothing: Rename hands the placements of the changed items to `onFinish`, Cancel hands none. Its
// settings are kept when the user renames. Opened window-modal with `open()`.
class BatchRenameDialog : public QDialog
{
    Q_OBJECT

public:
    BatchRenameDialog(const QList<BatchRenameForm::Item> &items, QWidget *parent = nullptr);
    ~BatchRenameDialog() override;

    // Called once: with the placements on Rename, with none on Cancel.
    std::function<void(const std::optional<QList<ItemPlacement>> &)> onFinish;

    // The placeholder tokens of the Insert menu with their descriptions (untranslated); an empty token stands for
    // a separator.
    static const QList<std::pair<const char *, const char *>> &placeholders();

    QLineEdit *patternField() const { return m_pattern; }
    QLineEdit *searchField() const { return m_search; }
    QLineEdit *replaceField() const { return m_replace; }
    QCheckBox *regexBox() const { return m_regex; }
    QComboBox *casePopup() const { return m_case; }
    QLineEdit *startField() const { return m_start; }
    QLineEdit *widthField() const { return m_width; }
    QToolButton *insertButton() const { return m_insert; }
    QTableView *tableView() const { return m_table; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *renameButton() const { return m_rename; }
    // True once the preview shown is that of the current settings.
    bool isPreviewCurrent() const;
    BatchRename settings() const;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showSettings(const BatchRename &rename);
    void update();
    void showPreview();
    void confirm();

    QList<BatchRenameForm::Item> m_items;
    BackgroundTask m_preview; // the preview being computed
    std::shared_ptr<const BatchRename::Batch> m_batch;
    quint64 m_generation = 0;
    quint64 m_shownGeneration = 0;
    bool m_confirmWhenReady = false;
    bool m_finished = false;

    QLineEdit *m_pattern;
    QToolButton *m_insert;
    QLineEdit *m_search;
    QLineEdit *m_replace;
    QCheckBox *m_regex;
    QCheckBox *m_matchCase;
    QCheckBox *m_firstOnly;
    QCheckBox *m_inExtension;
    QComboBox *m_case;
    QCheckBox *m_extensionCase;
    QLineEdit *m_start;
    QLineEdit *m_step;
    QLineEdit *m_width;
    QTableView *m_table;
    BatchRenamePreviewModel *m_model;
    QLabel *m_status;
    QPushButton *m_rename;
};
